/*
 * Builds the stock adjust dialog and computes its total. The article editor calls prepare with the
 * operation and its stock; the label then carries the operation, and btnTotaleClick reads that
 * label back to choose between adding and subtracting. "Applica e chiudi" recomputes the total
 * before writing it into the editor's stock box through the global frmMagazzino, so what is
 * written is always the total of the fields as they stand at that moment.
 */
#include "warehouse/TfrmGiacenza.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/NumberText.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "warehouse/TfrmMagazzino.h"

namespace {
// The label's text is the operation itself: btnTotaleClick compares the trimmed label with these
// two strings, so the label must hold one of them exactly.
const QString kAdd = QStringLiteral("Quantità da aggiungere:");
const QString kSubtract = QStringLiteral("Quantità da sottrarre:");
// The stock box of the editor holds 15 characters; so does each box here.
constexpr int kLimit = 15;

// Digits only, the 15-character emptying, Enter to the next control, the quantity exit and the
// whole figure selected by the click that enters the box; no cut while typing and no glow. A
// text brought in that is no number is refused.
void AttachStockBehaviour(QLineEdit* box, QWidget* next) {
  FieldHooks hooks;
  // Enter moves the focus to the next control and is consumed before any filtering.
  hooks.keyDown = [box, next](QKeyEvent* e) {
    if (IsEnterKey(e)) {
      next->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Whether a key is swallowed is settled before the emptying and returned after it, so a digit
    // that empties a full box still reaches the box, while a letter is swallowed either way.
    const bool swallowed = !KeyPassesFilter(KeyFilter::Digits, e->key(), e->text());
    if (KeyEmptiesField(e, box->text(), kLimit)) box->clear();
    return swallowed;
  };
  // Leaving the box replaces its text with what QuantityFieldExit makes of it within the same
  // 15-character limit.
  hooks.exit = [box] { box->setText(QuantityFieldExit(box->text(), kLimit)); };
  AttachHooks(box, std::move(hooks));
  SelectAllOnFirstClick(box);
  RefuseNoNumber(box);
}
}  // namespace

// A white title band over a gradient and a grey panel holding the three boxes; the total is
// read-only, so only btnTotaleClick and prepare ever write it.
TfrmGiacenza::TfrmGiacenza(QWidget* owner) : DialogForm(QStringLiteral("frmGiacenza"), owner) {
  setCaption(QStringLiteral(" Aggiornamento giacenza"));
  setClientSize(364, 339);
  removeTitleButtons();
  SetGradientBackground(this, Qt::black, Qt::white);
  setFont(Fonts::tahoma(12));

  auto* band = new QWidget(this);
  band->setObjectName(QStringLiteral("shpTitolo"));
  band->setGeometry(0, 0, 364, 72);
  band->setAutoFillBackground(true);
  QPalette white = band->palette();
  white.setColor(QPalette::Window, Qt::white);
  band->setPalette(white);
  MakePicture(band, QStringLiteral("imgMagazzino"), {14, 8, 56, 56}, Picture(QStringLiteral("magazzino")));
  MakePicture(band, QStringLiteral("imgInventario"), {294, 8, 56, 56}, Picture(QStringLiteral("inventario")));
  QLabel* title = MakeLabel(band, "lblTitolo", QStringLiteral("Aggiornamento giacenza"), {76, 20, 212, 32},
                            Fonts::verdana(14, true), QColor(0x1F, 0x3A, 0x7A));
  title->setAlignment(Qt::AlignCenter);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setGeometry(10, 82, 344, 247);
  panel->setAutoFillBackground(true);
  QPalette grey = panel->palette();
  grey.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
  panel->setPalette(grey);

  const QFont bold = Fonts::verdana(13, true);
  MakeLabel(panel, "lblGiacenza", QStringLiteral("Giacenza attuale:"), {14, 16, 180, 30}, Fonts::tahoma(13));
  txtGiacenza = MakeEdit(panel, QStringLiteral("txtGiacenza"), {194, 16, 136, 30}, bold);
  lblAggiunta = MakeLabel(panel, "lblAggiunta", kAdd, {14, 58, 180, 30}, Fonts::tahoma(13));
  txtAggiunta = MakeEdit(panel, QStringLiteral("txtAggiunta"), {194, 58, 136, 30}, bold);
  btnTotale = MakeButton(panel, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"), {194, 100, 136, 32});
  txtTotale = MakeEdit(panel, QStringLiteral("txtTotale"), {194, 144, 136, 30}, bold);
  txtTotale->setReadOnly(true);
  QPalette crimson = txtTotale->palette();
  crimson.setColor(QPalette::Text, Colors::crimson());
  txtTotale->setPalette(crimson);
  auto* btnAggiorna =
      MakeButton(panel, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"), {14, 200, 150, 34});
  auto* btnChiudi = MakeButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"), {180, 200, 150, 34});
  // All three start at "0" so a dialog shown without prepare still computes.
  for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale}) e->setText(QStringLiteral("0"));

  setTabOrder(txtGiacenza, txtAggiunta);
  setTabOrder(txtAggiunta, btnTotale);
  setTabOrder(btnTotale, txtTotale);
  setTabOrder(txtTotale, btnAggiorna);
  setTabOrder(btnAggiorna, btnChiudi);
  // Only the stock and the quantity get the digit behaviour: Enter in the stock moves to the
  // quantity, and Enter in the quantity moves to Calcola totale.
  AttachStockBehaviour(txtGiacenza, txtAggiunta);
  AttachStockBehaviour(txtAggiunta, btnTotale);
  connect(btnTotale, &QPushButton::clicked, this, [this] { btnTotaleClick(); });
  connect(btnAggiorna, &QPushButton::clicked, this, [this] { btnAggiornaClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}

// Called after construction and before showing; it fixes the operation for this dialog and resets
// quantity and total, so stock 12 shows 12, 0 and 12.
void TfrmGiacenza::prepare(bool add, const QString& stock) {
  lblAggiunta->setText(add ? kAdd : kSubtract);
  txtGiacenza->setText(stock);
  txtAggiunta->setText(QStringLiteral("0"));
  txtTotale->setText(stock);
}

bool TfrmGiacenza::btnTotaleClick() {
  // Blank boxes read as 0 first, so an emptied quantity gives back the stock as total instead of a
  // warning.
  for (QLineEdit* e : {txtGiacenza, txtAggiunta, txtTotale})
    if (TrimText(e->text()).isEmpty()) e->setText(QStringLiteral("0"));
  const std::optional<Decimal> stock = TextToNumber(txtGiacenza->text());
  const std::optional<Decimal> quantity = TextToNumber(txtAggiunta->text());
  const QString operation = TrimText(lblAggiunta->text());
  if (stock && quantity) {
    try {
      if (operation != kAdd && operation != kSubtract) return true;  // no operation: the total stays
      // Example: stock 12 with 5 to add gives 17; with 5 to subtract, 7.
      const QString total = NumberToText(operation == kAdd ? *stock + *quantity : *stock - *quantity);
      // A total the editor's stock box cannot hold is no total.
      if (total.size() <= kLimit) {
        // Only a total that fits reaches the box; a 16-character result falls through to the
        // warning like a number that does not read.
        txtTotale->setText(total);
        return true;
      }
    } catch (const DecimalError&) {
    }
  }
  // The fields stay as they are, for the user to correct.
  ShowWarning(this, QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza attuale "
                                   "e la quantità prima di premere il pulsante Calcola totale."));
  return false;
}

// Recomputing instead of reusing the shown total means a quantity changed after the last Calcola
// totale is honoured.
void TfrmGiacenza::btnAggiornaClick() {
  // A total that does not compute writes nothing, and the dialog stays for a correction.
  if (!btnTotaleClick()) return;
  // Writes through the global frmMagazzino pointer rather than the owner given to the constructor,
  // with the total trimmed.
  frmMagazzino->control<QLineEdit>(QStringLiteral("txtGiacenza"))->setText(TrimText(txtTotale->text()));
  close();
}
