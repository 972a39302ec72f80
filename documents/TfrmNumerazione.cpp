/*
 * Builds the start-number dialog of a document editor and binds it to one document kind through
 * the marker that open stores in lblMemory. KindOf maps that marker to the invoice, receipt or
 * quote kind. open takes the caption from the kind and section() takes the configuration section.
 * A marker of no kind keeps the constructor's caption and yields an empty section. The controls
 * are passed to StartNumberDialog through attachControls before the tab order is set.
 */
#include "documents/TfrmNumerazione.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"
#include "documents/DocumentKind.h"

namespace {
// The kind of a marker, trimmed and compared exactly, case included.
const DocumentKind* KindOf(const QString& marker) {
  const QString m = TrimText(marker);
  for (const DocumentKind* k : {&kInvoiceKind, &kReceiptKind, &kQuoteKind})
    if (m == QLatin1String(k->marker)) return k;
  // Any other text, including one that differs only in case, matches no kind.
  return nullptr;
}

// The palette colour is painted only because autoFillBackground is on; without it the form's
// gradient would show through the panel.
QWidget* whitePanel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(geometry);
  QPalette p = panel->palette();
  p.setColor(QPalette::Window, Qt::white);
  panel->setPalette(p);
  panel->setAutoFillBackground(true);
  return panel;
}
}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* owner) : StartNumberDialog(QStringLiteral("frmNumerazione"), owner) {
  setCaption(QStringLiteral("Impostazione inizio numerazione fatture"));
  setClientSize(420, 373);
  SetGradientBackground(this, QColor(0x5F, 0x9E, 0xA0), Qt::white);

  QWidget* texts = whitePanel(this, "shpTesto", {10, 10, 400, 150});
  MakePicture(texts, QStringLiteral("imgLogo"), {8, 10, 64, 64}, Picture(QStringLiteral("lavoro")));
  MakePicture(texts, QStringLiteral("imgPunto01"), {80, 12, 16, 16}, Picture(QStringLiteral("info")));
  MakePicture(texts, QStringLiteral("imgPunto02"), {80, 80, 16, 16}, Picture(QStringLiteral("warning")));
  const char* const lines[] = {"Utilizzare la presente funzione se si vuole", "far partire la numerazione automatica dei",
                               "documenti da un numero superiore a 1.", "Attenzione: per sfruttare la numerazione",
                               "automatica bisogna premere il pulsante", "Nuovo prima di compilare il documento."};
  // Labels lblRigo01 to lblRigo06 are placed at y = 10 + 22·i, with 4 more from the fourth on. For
  // example, i = 0 gives 10, beside the info icon at 12, and i = 3 gives 80, level with the
  // warning icon; the last three lines are red.
  for (int i = 0; i < 6; ++i)
    MakeLabel(texts, QStringLiteral("lblRigo%1").arg(i + 1, 2, 10, QChar(u'0')), QString::fromLatin1(lines[i]),
              {100, 10 + 22 * i + (i >= 3 ? 4 : 0), 296, 20}, Fonts::verdana(11),
              i >= 3 ? QColor(0xB2, 0x22, 0x22) : QColor(Qt::black));

  QWidget* number = whitePanel(this, "shpNumero", {10, 168, 400, 90});
  MakePicture(number, QStringLiteral("imgMano"), {12, 10, 70, 70}, Picture(QStringLiteral("tecnico")));
  auto* grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), number);
  grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
  grpNumerazione->setGeometry(110, 10, 260, 70);
  grpNumerazione->setFont(Fonts::verdana(11));
  auto* start = MakeEdit(grpNumerazione, QStringLiteral("txtInizio"), {20, 30, 80, 28}, Fonts::verdana(12, true));

  QWidget* year = whitePanel(this, "shpAnno", {10, 266, 400, 50});
  auto* box = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), year);
  box->setObjectName(QStringLiteral("chkTipo"));
  box->setGeometry(10, 8, 384, 34);
  box->setFont(Fonts::arial(11, true));

  auto* annulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {10, 328, 150, 34});
  auto* applica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), {260, 328, 150, 34});
  for (CommandButton* b : {annulla, applica}) {
    b->setFont(Fonts::verdana(11));
    b->setCursor(Qt::PointingHandCursor);
  }
  // The dialog gets the start field, both buttons and the year box here, before the tab order
  // below is set.
  attachControls(start, annulla, applica, box);
  // Tab goes from the year box to Annulla, to Applica, and back to the start number.
  setTabOrder(chkTipo, btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);
  setTabOrder(btnApplica, txtInizio);
  if (owner) move(owner->geometry().center() - rect().center());
}

// The marker is written before showModal, since section() reads it from lblMemory.
void TfrmNumerazione::open(QWidget* owner, const QString& marker) {
  auto dialog = std::make_unique<TfrmNumerazione>(owner);
  dialog->lblMemory->setText(marker);
  // With an unknown marker the caption stays the invoice wording set in the constructor.
  if (const DocumentKind* k = KindOf(marker)) dialog->setCaption(QString::fromUtf8(k->numberingCaption));
  dialog->showModal();
}

QString TfrmNumerazione::section() const {
  const DocumentKind* k = KindOf(lblMemory->text());
  // An empty section when the marker names no kind.
  return k ? QString::fromLatin1(k->numberingSection) : QString();
}

void TfrmNumerazione::FormShow() {
  // The base show runs first, then the focus goes to the start number.
  StartNumberDialog::FormShow();
  txtInizio->setFocus();
}
