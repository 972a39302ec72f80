/*
 * Edits the plant summary of a document in six fields; the first is an editable list of plant
 * types. Each field mirrors one hidden mem label of the editor. open copies the owner's labels
 * into the fields and keeps the caller's marker in lblMemory. Applica e chiudi writes the trimmed
 * fields into the labels of the editor whose kind's marker matches, then closes; Annulla closes
 * without writing.
 */
#include "documents/TfrmDatiImpianto.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "common/Controls.h"
#include "common/FieldTable.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/PlantTypes.h"
#include "common/TextRoutines.h"
#include "common/WindowSet.h"
#include "documents/DocumentKind.h"

namespace {
// The six fields with the capacities of their record fields, in the Enter chain; each is the
// dialog's face of one hidden label of the editors.
constexpr FieldDesign kFields[] = {
    {"txtImpianto", 50, "txtCatasto"},     {"txtCatasto", 50, "txtMatricola"},
    {"txtMatricola", 30, "txtFabbricante"}, {"txtFabbricante", 30, "txtModello"},
    {"txtModello", 30, "txtPotenzaMax"},   {"txtPotenzaMax", 20, "btnApplica"},
};

// Drops the three-letter prefix and adds "mem": "txtPotenzaMax" gives "memPotenzaMax", the same
// names DocumentControlOf gives.
QString labelOf(const char* field) { return QStringLiteral("mem") + QString::fromLatin1(field).mid(3); }

struct FieldPlace {
  const char* caption;
  QRect label;
  QRect field;
};
// Runs in step with kFields by index: the same six entries in the same order, each with its
// caption, caption rectangle and field rectangle.
const FieldPlace kPlaces[] = {
    {"Tipologia impianto:", {110, 14, 417, 18}, {110, 34, 417, 28}},
    {"Codice catasto:", {110, 72, 203, 18}, {110, 92, 203, 28}},
    {"Matricola:", {324, 72, 203, 18}, {324, 92, 203, 28}},
    {"Fabbricante:", {110, 130, 203, 18}, {110, 150, 203, 28}},
    {"Modello:", {324, 130, 203, 18}, {324, 150, 203, 28}},
    {"Potenza termica nominale totale max:", {110, 196, 270, 18}, {384, 190, 138, 28}},
};
}  // namespace

TfrmDatiImpianto::TfrmDatiImpianto(QWidget* owner) : DialogForm(QStringLiteral("frmDatiImpianto"), owner) {
  setCaption(QStringLiteral(" Dati impianto"));
  setClientSize(588, 350);
  // Left through its two buttons only; Esc and the window manager's close act as Annulla.
  removeTitleButtons();
  SetGradientBackground(this, Qt::black, Qt::white);
  lblMemory = MakeHiddenLabel(this, QStringLiteral("lblMemory"));

  QWidget* panel = MakeCentredPanel(this, QStringLiteral("panContainer"), {562, 315});
  panel->setAutoFillBackground(true);
  MakePicture(panel, QStringLiteral("imgSezione"), {14, 14, 79, 162}, Picture(QStringLiteral("impianti")));
  const QColor darkBlue = Colors::darkBlue();
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    const QString name = QString::fromLatin1(kFields[i].control);
    MakeLabel(panel, QStringLiteral("cap") + name.mid(3), QString::fromLatin1(kPlaces[i].caption), kPlaces[i].label,
              Fonts::verdana(11), darkBlue);
    // The plant type is the one combo; index -1 leaves it empty until open sets its text.
    if (i == 0) {
      auto* combo = new QComboBox(panel);
      combo->setObjectName(name);
      combo->setEditable(true);
      combo->setGeometry(kPlaces[i].field);
      combo->setFont(Fonts::verdana(12, true));
      for (const char* type : PlantTypes()) combo->addItem(QString::fromUtf8(type));
      combo->setCurrentIndex(-1);
    } else {
      MakeEdit(panel, name, kPlaces[i].field, Fonts::verdana(12, true));
    }
  }
  MakeLabel(panel, QStringLiteral("lblKw"), QStringLiteral("(kW)"), {528, 196, 34, 18}, Fonts::verdana(11), darkBlue);

  auto* band = new QWidget(panel);
  band->setObjectName(QStringLiteral("shpPulsanti"));
  band->setGeometry(0, 255, 562, 60);
  QPalette p = band->palette();
  p.setColor(QPalette::Window, QColor(0xB0, 0xC4, 0xDE));
  band->setPalette(p);
  band->setAutoFillBackground(true);
  auto* annulla = MakeButton(band, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {14, 14, 138, 32});
  auto* applica = MakeButton(band, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), {410, 14, 138, 32});
  for (CommandButton* b : {annulla, applica}) {
    b->setFont(Fonts::verdana(11));
    b->setCursor(Qt::PointingHandCursor);
  }
  // Tab goes through the six fields in kFields order, then to Applica, then to Annulla.
  ApplyFieldTable(this, kFields);
  QWidget* previous = nullptr;
  for (const FieldDesign& f : kFields) {
    QWidget* field = control(QString::fromLatin1(f.control));
    if (previous) setTabOrder(previous, field);
    previous = field;
  }
  setTabOrder(previous, applica);
  setTabOrder(applica, annulla);
  connect(annulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
  // With an owner, the dialog is centred over it.
  if (owner) move(owner->geometry().center() - rect().center());
}

void TfrmDatiImpianto::open(QWidget* owner, const QString& marker) {
  // The dialog is freed when open returns, after the modal show. The owner must carry all six mem
  // labels.
  auto dialog = std::make_unique<TfrmDatiImpianto>(owner);
  dialog->lblMemory->setText(marker);
  for (const FieldDesign& f : kFields)
    SetFieldText(dialog->control(QString::fromLatin1(f.control)),
                 TrimText(Control<QLabel>(owner, labelOf(f.control))->text()));
  dialog->showModal();
}

void TfrmDatiImpianto::FormShow() { control(QStringLiteral("txtImpianto"))->setFocus(); }

void TfrmDatiImpianto::btnApplicaClick() {
  // The field's leaving rule cuts its text before it is written, however the button was pressed.
  control(QStringLiteral("btnApplica"))->setFocus();
  // The editor of the marker, trimmed and compared exactly, case included.
  const QString marker = TrimText(lblMemory->text());
  // A marker matching no kind, or a matching editor not found by its object name, writes nothing,
  // but the dialog still closes.
  for (const DocumentKind* k : {&kInvoiceKind, &kReceiptKind, &kQuoteKind}) {
    if (marker != QLatin1String(k->marker)) continue;
    if (QWidget* editor = WindowSet::find(QString::fromLatin1(k->objectName)))
      for (const FieldDesign& f : kFields)
        Control<QLabel>(editor, labelOf(f.control))->setText(TrimText(FieldText(control(QString::fromLatin1(f.control)))));
  }
  close();
}
