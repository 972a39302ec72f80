#pragma once
// The numbering dialogs: the number from which the documents of one kind (a report type, quotes,
// receipts, invoices) are numbered, and for some kinds whether the year follows the number, kept
// in a section of the configuration file. The opener's marker names the section; a marker of no
// section reads and writes nothing. A dialog builds its own face and hands its controls over.
#include "common/Forms.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class CommandButton;

class StartNumberDialog : public DialogForm {
  Q_OBJECT
 public:
  // Writes the keys of the section in one rewrite and closes; a failed write keeps the dialog
  // open with an error, the file as it was.
  void btnApplicaClick();
  void btnAnnullaClick() { close(); }

 protected:
  StartNumberDialog(const QString& name, QWidget* owner);
  // The controls the dialog built: the start number (an integer entry field that Enter leaves
  // for Applica), the buttons and, for a kind that keeps it, the box of the year.
  void attachControls(QLineEdit* start, CommandButton* annulla, CommandButton* applica, QCheckBox* year = nullptr);
  // The section of the marker in lblMemory; empty for none.
  virtual QString section() const = 0;
  // Reads the section: the start number as stored ("1" when empty), the year's box ticked only
  // on "Sì".
  void FormShow() override;

  QLabel* lblMemory;
  QLineEdit* txtInizio = nullptr;
  CommandButton* btnAnnulla = nullptr;
  CommandButton* btnApplica = nullptr;
  QCheckBox* chkTipo = nullptr;
};
