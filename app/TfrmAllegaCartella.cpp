#include "app/TfrmAllegaCartella.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <memory>
#include <stdexcept>

#include "common/Controls.h"
#include "common/Cp1252.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/RecordBlocks.h"
#include "common/TMisc.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "common/WindowSet.h"

namespace {
struct MarkerTarget {
  const char* marker;
  const char* window;
};
// Tested in this order; every window named here carries the six hidden attachment labels.
constexpr MarkerTarget kMarkerTargets[] = {
    {"anagrafica", "frmAnagrafica"}, {"magazzino", "frmMagazzino"}, {"tipo1", "frmTipo1"},
    {"tipo2", "frmTipo2"},           {"tipo3", "frmTipo3"},         {"tipo4", "frmTipo4"},
};

// The labels of the editor and the boxes of the dialog, in the order they are written.
constexpr const char* kEditorLabels[] = {"lblFile01", "lblDesc01", "lblFile02", "lblDesc02", "lblFile03", "lblDesc03"};

// A path is stored in a text field of the record; one that the field cannot hold whole would be
// stored as a link to some other file.
const int kPathCapacity = kAttachmentBlock[0].capacity;

const char* const kPathTooLong =
    "Attenzione: il percorso del file scelto supera i 250 caratteri e non può essere memorizzato nella "
    "scheda.\r\n\r\nIl file non è stato allegato: spostarlo in una cartella dal percorso più breve e riprovare.";
const char* const kPathUnstorable =
    "Attenzione: il percorso del file scelto contiene caratteri che non possono essere memorizzati nella "
    "scheda.\r\n\r\nIl file non è stato allegato: rinominare il file o la cartella e riprovare.";

// The reason a chosen path cannot be stored, or nullptr when it can.
const char* unstorableReason(const QString& path) {
  if (path.size() > kPathCapacity) return kPathTooLong;
  // Characters outside the code page would turn into "?"; blanks at the ends would be trimmed away.
  if (!Cp1252::canEncode(path) || TrimText(path) != path) return kPathUnstorable;
  return nullptr;
}

// The picture of the clearing command: a white cross on a crimson disc.
QPixmap clearPicture(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Colors::crimson());
  p.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
  p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  const double a = size * 0.3, b = size * 0.7;
  p.drawLine(QPointF(a, a), QPointF(b, b));
  p.drawLine(QPointF(a, b), QPointF(b, a));
  return pixmap;
}
}  // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner) : DialogForm(QStringLiteral("frmAllegaCartella"), owner) {
  setCaption(QStringLiteral(" Allega file"));
  setClientSize(634, 534);
  removeTitleButtons();

  const QFont text = Fonts::verdana(12);
  const QFont field = Fonts::verdana(12, true);
  MakeLabel(this, "lblRigo01",
            QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia."),
            {20, 16, 594, 20}, text);
  MakeLabel(this, "lblRigo02",
            QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche."),
            {20, 38, 594, 20}, text);
  MakeLabel(this, "lblRigo03", QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri."),
            {20, 60, 594, 20}, text);

  QWidget* previous = nullptr;
  for (int i = 0; i < kSlots; ++i) {
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    const int top = 100 + i * 124;
    MakeLabel(this, QStringLiteral("lblPercorso") + n, QStringLiteral("Percorso %1° file allegato:").arg(i + 1),
              {20, top, 338, 20}, text);
    txtFile[i] = MakeEdit(this, QStringLiteral("txtFile") + n, {20, top + 22, 338, 30}, field);
    txtFile[i]->setReadOnly(true);
    QPalette grey = txtFile[i]->palette();
    grey.setColor(QPalette::Text, Qt::gray);
    txtFile[i]->setPalette(grey);
    imgCancella[i] = MakeImage(this, QStringLiteral("imgCancella") + n, {364, top + 27, 20, 20}, clearPicture(20));
    connect(imgCancella[i], &ClickLabel::clicked, this, [this, i] { imgCancellaClick(i); });
    btnSfoglia[i] = MakeButton(this, QStringLiteral("btnSfoglia") + n, QStringLiteral("Sfoglia..."),
                               {394, top + 19, 110, 36});
    btnApri[i] = MakeButton(this, QStringLiteral("btnApri") + n, QStringLiteral("Apri"), {514, top + 19, 100, 36});
    btnApri[i]->setEnabled(false);
    MakeLabel(this, QStringLiteral("lblDescrizione") + n,
              QStringLiteral("Descrizione %1° file allegato:").arg(i + 1), {20, top + 60, 338, 20}, text);
    txtDesc[i] = MakeEdit(this, QStringLiteral("txtDesc") + n, {20, top + 82, 552, 30}, field);
    for (QWidget* w : {static_cast<QWidget*>(btnSfoglia[i]), static_cast<QWidget*>(btnApri[i])}) {
      w->setFont(text);
    }

    // "Apri" follows every change of the path, the caller's pre-fill included.
    connect(txtFile[i], &QLineEdit::textChanged, this, [this, i] { txtFileChange(i); });
    connect(btnSfoglia[i], &QPushButton::clicked, this, [this, i] { btnSfogliaClick(i); });
    connect(btnApri[i], &QPushButton::clicked, this, [this, i] { btnApriClick(i); });

    for (QWidget* w : {static_cast<QWidget*>(txtFile[i]), static_cast<QWidget*>(btnSfoglia[i]),
                       static_cast<QWidget*>(btnApri[i]), static_cast<QWidget*>(txtDesc[i])}) {
      if (previous) setTabOrder(previous, w);
      previous = w;
    }
  }

  btnApplica = MakeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"), {147, 478, 160, 36});
  btnAnnulla = MakeButton(this, "btnAnnulla", QStringLiteral("Annulla"), {327, 478, 160, 36});
  btnApplica->setFont(text);
  btnAnnulla->setFont(text);
  setTabOrder(previous, btnApplica);
  setTabOrder(btnApplica, btnAnnulla);
  lblMemory = MakeHiddenLabel(this, "lblMemory");

  connect(btnApplica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
  connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  centerOnScreen();
}

void TfrmAllegaCartella::txtFileChange(int slot) {
  btnApri[slot]->setEnabled(!TrimText(txtFile[slot]->text()).isEmpty());
  // A long path shows its beginning, where the drive and the folders are.
  txtFile[slot]->setCursorPosition(0);
}

void TfrmAllegaCartella::btnSfogliaClick(int slot) {
  const QString chosen = Ui().openFileName(this, QStringLiteral("Selezionare il file da allegare:"), QString(),
                                           QStringLiteral("Tutti i file (*.*)"));
  if (chosen.isEmpty()) return;  // cancelled: the path stays as it was
  if (const char* reason = unstorableReason(chosen)) {
    ShowWarning(this, QString::fromUtf8(reason));
    return;
  }
  txtFile[slot]->setText(chosen);
}

// The path goes quoted, as the shell opener wants it: it may hold blanks.
void TfrmAllegaCartella::btnApriClick(int slot) { TMisc::Open(u'"' + TrimText(txtFile[slot]->text()) + u'"'); }

void TfrmAllegaCartella::imgCancellaClick(int slot) { txtFile[slot]->clear(); }

void TfrmAllegaCartella::btnApplicaClick() {
  const QString target = AttachmentExchange::targetWindow(TrimText(lblMemory->text()));
  // A marker the dialog does not know writes nothing, and the dialog stays until "Annulla".
  if (target.isEmpty()) return;
  QWidget* window = WindowSet::find(target);
  if (!window) throw std::logic_error("no window " + target.toStdString());
  // Every label is found before the first is written, so a write is whole or nothing.
  std::array<QLabel*, 2 * kSlots> labels;
  for (int k = 0; k < 2 * kSlots; ++k) labels[k] = Control<QLabel>(window, QString::fromLatin1(kEditorLabels[k]));
  for (int i = 0; i < kSlots; ++i) {
    labels[2 * i]->setText(TrimText(txtFile[i]->text()));
    labels[2 * i + 1]->setText(TrimText(txtDesc[i]->text()));
  }
  close();
}

void TfrmAllegaCartella::btnAnnullaClick() { close(); }

namespace AttachmentExchange {
QString targetWindow(const QString& marker) {
  for (const MarkerTarget& t : kMarkerTargets)
    if (marker == QLatin1String(t.marker)) return QString::fromLatin1(t.window);
  return {};
}

void open(QWidget* editor, const QString& marker) {
  // The editor's values are read before the dialog becomes one of its children.
  QStringList values;
  for (const char* label : kEditorLabels)
    values << TrimText(Control<QLabel>(editor, QString::fromLatin1(label))->text());
  auto dialog = std::make_unique<TfrmAllegaCartella>(editor);
  Control<QLabel>(dialog.get(), QStringLiteral("lblMemory"))->setText(marker);
  const char* boxes[] = {"txtFile01", "txtDesc01", "txtFile02", "txtDesc02", "txtFile03", "txtDesc03"};
  for (int k = 0; k < 2 * TfrmAllegaCartella::kSlots; ++k)
    Control<QLineEdit>(dialog.get(), QString::fromLatin1(boxes[k]))->setText(values[k]);
  dialog->showModal();
}
}  // namespace AttachmentExchange
