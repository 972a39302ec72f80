#include "app/TfrmSplash.h"

#include "app/Artwork.h"
#include "app/Maker.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TMisc.h"

TfrmSplash::TfrmSplash(QWidget* owner) : DialogForm(QStringLiteral("frmSplash"), owner) {
  setCaption(u' ' + Maker::product() + QStringLiteral(" - ") + Maker::name());
  // The client area: the window manager adds its own frame around it.
  setClientSize(661, 473);
  removeTitleButtons();
  SetGradientBackground(this, Qt::white, QColor(0x35, 0x25, 0x25));

  MakePicture(this, "imgLogo", {18, 14, 625, 380}, Artwork::SplashPicture({625, 380}));
  // The link sits on a light strip: the gradient is too dark down here for dark blue text.
  auto* strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("shpWeb"));
  strip->setGeometry(14, 408, 360, 52);
  strip->setAttribute(Qt::WA_StyledBackground);
  strip->setStyleSheet(QStringLiteral("#shpWeb { background: white; border-radius: 8px; }"));
  ClickLabel* imgWeb = MakeImage(this, "imgWeb", {22, 416, 36, 36}, Picture(QStringLiteral("web")));
  lnkWeb = MakeLink(this, "lnkWeb", Maker::webSite(), {66, 422, 300, 24}, Fonts::tahoma(14));
  CommandButton* btnChiudi = MakeButton(this, "btnChiudi", QStringLiteral("Chiudi"), {533, 416, 110, 34});
  btnChiudi->setFont(Fonts::verdana(12));
  AttachLink(lnkWeb, {imgWeb}, [this] { lnkWebClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
}

void TfrmSplash::FormShow() {
  // Centred on the window that opened it.
  if (QWidget* owner = parentWidget()) {
    const QRect area = owner->window()->frameGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void TfrmSplash::btnChiudiClick() { close(); }

void TfrmSplash::lnkWebClick() { TMisc::Open(Maker::webSite()); }
