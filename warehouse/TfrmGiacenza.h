#pragma once
#include "common/Forms.h"

class CommandButton;
class QLabel;
class QLineEdit;

// The stock adjust dialog: the current stock, a quantity to add or to subtract, the total, and
// "Applica e chiudi", which writes the total into the article editor's stock. Nothing is stored:
// the stock reaches the archive with the editor's next Save.
class TfrmGiacenza : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmGiacenza(QWidget* owner);

  // What the opener writes: the operation and the editor's stock (trimmed).
  void prepare(bool add, const QString& stock);

  // Computes the total; false, with a warning and the fields kept, when it does not compute.
  bool btnTotaleClick();
  void btnAggiornaClick();
  void btnChiudiClick() { close(); }

 private:
  QLabel* lblAggiunta;
  QLineEdit* txtGiacenza;
  QLineEdit* txtAggiunta;
  QLineEdit* txtTotale;
  CommandButton* btnTotale;
};
