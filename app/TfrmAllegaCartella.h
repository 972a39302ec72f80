#pragma once
// The attached-files dialog: three file paths with their descriptions, chosen, opened and
// cleared here and written back into the calling editor's hidden labels on "Applica e chiudi".
// The dialog never touches a file: it records paths and hands a file to the desktop to open.
#include <array>

#include "common/Forms.h"

class ClickLabel;
class QLabel;
class QLineEdit;
class CommandButton;

class TfrmAllegaCartella : public DialogForm {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner);

  // Slots count from 0 for the blocks 01, 02 and 03.
  static constexpr int kSlots = 3;

  void btnApplicaClick();
  void btnAnnullaClick();
  void btnSfogliaClick(int slot);
  void btnApriClick(int slot);
  void imgCancellaClick(int slot);

 private:
  void txtFileChange(int slot);

  std::array<QLineEdit*, kSlots> txtFile;
  std::array<QLineEdit*, kSlots> txtDesc;
  std::array<CommandButton*, kSlots> btnSfoglia;
  std::array<CommandButton*, kSlots> btnApri;
  std::array<ClickLabel*, kSlots> imgCancella;
  CommandButton* btnApplica;
  CommandButton* btnAnnulla;
  QLabel* lblMemory;
};

// How an editor exchanges its attachments with the dialog: the editor's attachments command
// calls open() with itself and its marker ("anagrafica", "magazzino", "tipo1" to "tipo4"). The
// dialog starts from the trimmed texts of the editor's hidden labels lblFile01 to lblFile03 and
// lblDesc01 to lblDesc03; "Applica e chiudi" writes the six trimmed values into the same labels
// of the persistent window the marker names. The editor stores them on its next Save.
namespace AttachmentExchange {
void open(QWidget* editor, const QString& marker);
// The persistent window a marker names (frmAnagrafica, ...); the empty text for an unknown marker.
QString targetWindow(const QString& marker);
}  // namespace AttachmentExchange
