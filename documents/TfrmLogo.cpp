/*
 * Builds the company-logo dialog and keeps the picture it would save in picture_, which every
 * action replaces through showPicture. The default logo is set at construction, the current logo
 * on each show, then a chosen file, the default again or a blank picture as the user acts. The
 * label imgLogo shows only a copy, shrunk to fit 297x184 when larger, while picture_ is passed
 * unscaled to SaveLogo. Applica closes only when SaveLogo throws no AccessError; Annulla closes
 * without saving.
 */
#include "documents/TfrmLogo.h"

#include <QLabel>
#include <memory>

#include "common/Controls.h"
#include "common/Errors.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/UiServices.h"
#include "documents/DocumentLogo.h"

namespace {
// Warnings of the dialog: the first two are picked in btnSfogliaClick by the read's
// PictureFailure, where any failure other than TooLarge gives the first; the third is picked by a
// failed save.
const char* const kUnreadableText = "Attenzione: non \u00e8 stato possibile caricare l'immagine selezionata.";
const char* const kTooLargeText =
    "Attenzione: l'immagine selezionata supera le dimensioni massime di 4096x4096 pixel.";
const char* const kNotSavedText = "Attenzione: non \u00e8 stato possibile salvare il logo della Ditta.";
}  // namespace

TfrmLogo::TfrmLogo(QWidget* owner) : DialogForm(QStringLiteral("frmLogo"), owner) {
  setCaption(QStringLiteral("Impostazione logo Ditta"));
  setClientSize(362, 371);
  // Left through its buttons only; Esc and the window manager's close act as Annulla.
  removeTitleButtons();
  SetGradientBackground(this, QColor(0x70, 0x80, 0x90), Qt::white);

  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("shpIstruzioni"));
  top->setGeometry(10, 10, 342, 74);
  QPalette p = top->palette();
  p.setColor(QPalette::Window, Qt::white);
  top->setPalette(p);
  top->setAutoFillBackground(true);
  MakePicture(top, QStringLiteral("imgTitolo"), {6, 4, 330, 24},
              TextPicture({330, 24}, QStringLiteral("Impostazione logo Ditta"), Fonts::verdana(16, true),
                          QColor(0x70, 0x80, 0x90)));
  MakeLabel(top, QStringLiteral("lblIstruzioni01"), QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"),
            {6, 32, 330, 18}, Fonts::verdana(10));
  MakeLabel(top, QStringLiteral("lblIstruzioni02"), QStringLiteral("con dimensioni uguali a 297x184 pixel."),
            {6, 50, 330, 18}, Fonts::verdana(10));

  auto* frame = new QWidget(this);
  frame->setObjectName(QStringLiteral("shpTesto"));
  frame->setGeometry(22, 96, 318, 218);
  SetGradientBackground(frame, Qt::black, Qt::white);
  // The 297x184 area is the size the instructions ask for and the limit showPicture shrinks to;
  // with scaled contents off, a smaller picture stays at its own size, centred.
  imgLogo = MakePicture(frame, QStringLiteral("imgLogo"), {10, 6, 297, 184}, QPixmap());
  imgLogo->setScaledContents(false);
  imgLogo->setAlignment(Qt::AlignCenter);
  // The small default logo; clicking it brings the full default logo back into picture_.
  auto* euro = MakeImage(frame, QStringLiteral("imgEuro"), {4, 192, 22, 22},
                         QPixmap::fromImage(DefaultLogo().scaled(22, 22, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  // Clicking the cross puts the blank logo into picture_.
  auto* eraser = MakeImage(frame, QStringLiteral("btnCancLogo"), {292, 192, 22, 22},
                           TextPicture({22, 22}, QStringLiteral("\u2717"), Fonts::verdana(14, true), Qt::black));

  auto* annulla = MakeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), {10, 328, 110, 32});
  auto* sfoglia = MakeButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), {126, 328, 110, 32});
  auto* applica = MakeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), {242, 328, 110, 32});
  for (CommandButton* b : {annulla, sfoglia, applica}) {
    b->setFont(Fonts::verdana(10));
    b->setCursor(Qt::PointingHandCursor);
  }
  // Tab moves from Applica to Annulla and then to Sfoglia.
  setTabOrder(applica, annulla);
  setTabOrder(annulla, sfoglia);
  connect(annulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
  connect(sfoglia, &QPushButton::clicked, this, [this] { btnSfogliaClick(); });
  connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
  connect(euro, &ClickLabel::clicked, this, [this] { imgEuroClick(); });
  connect(eraser, &ClickLabel::clicked, this, [this] { btnCancLogoClick(); });
  applica->setFocus();
  // Gives picture_ a value from construction on; FormShow then replaces it with the current logo.
  showPicture(DefaultLogo());
  // Centred over the owner's geometry; with no owner the position is left as it is.
  if (owner) move(owner->geometry().center() - rect().center());
}

// The dialog is destroyed by the unique_ptr once showModal returns.
void TfrmLogo::open(QWidget* owner) { std::make_unique<TfrmLogo>(owner)->showModal(); }

void TfrmLogo::showPicture(const QImage& picture) {
  picture_ = picture;
  // Shown whole in the logo's place, a small picture at its own size.
  QImage shown = picture;
  // Shrinks only when a side is too large, keeping the proportions: 594x368 becomes 297x184,
  // 400x100 becomes 297x74, and 200x100 is left as it is.
  if (shown.width() > 297 || shown.height() > 184) shown = shown.scaled(297, 184, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  imgLogo->setPixmap(QPixmap::fromImage(shown));
}

// Each show starts again from the current logo, so a choice not applied earlier is dropped.
void TfrmLogo::FormShow() { showPicture(CurrentLogo()); }

void TfrmLogo::btnSfogliaClick() {
  const QString file = Ui().openFileName(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
                                         QString(),
                                         QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
  // An empty name means the file dialog was cancelled; nothing changes.
  if (file.isEmpty()) return;
  const PictureRead read = ReadPicture(file);
  // A null image leaves picture_ and the label as they were.
  if (read.image.isNull()) {
    ShowWarning(this, QString::fromUtf8(read.failure == PictureFailure::TooLarge ? kTooLargeText : kUnreadableText));
    return;
  }
  showPicture(read.image);
}

void TfrmLogo::imgEuroClick() { showPicture(DefaultLogo()); }

void TfrmLogo::btnCancLogoClick() { showPicture(BlankLogo()); }

void TfrmLogo::btnApplicaClick() {
  try {
    // Only AccessError is caught; any other exception leaves this method without closing.
    SaveLogo(picture_);
  } catch (const AccessError&) {
    ShowWarning(this, QString::fromUtf8(kNotSavedText));
    return;
  }
  close();
}
