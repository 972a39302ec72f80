/*
 * Builds the about window: a white rounded panel over a black-to-white gradient holds the splash
 * and notice pictures and the Chiudi button. Below the panel sits a link showing the support
 * address. Clicking the address or its picture opens a mail link to that address with a preset
 * subject and body; Chiudi closes the window.
 */
#include "app/TfrmInfo.h"

#include "app/Artwork.h"
#include "app/Maker.h"
#include "common/Controls.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "common/TMisc.h"

TfrmInfo::TfrmInfo(QWidget* owner) : DialogForm(QStringLiteral("frmInfo"), owner) {
  setCaption(QStringLiteral(" Informazioni su Velontra Pro"));
  setClientSize(473, 579);
  removeTitleButtons();
  SetGradientBackground(this, Qt::black, Qt::white);

  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("panInfo"));
  panel->setGeometry(16, 16, 441, 490);
  // A plain QWidget paints its style-sheet background and border only with WA_StyledBackground
  // set.
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setStyleSheet(
      QStringLiteral("#panInfo { background: white; border: 1px solid #606060; border-radius: 10px; }"));
  MakePicture(panel, "imgLogo", {20, 20, 401, 200}, Artwork::SplashPicture({401, 200}));
  MakePicture(panel, "imgWarning", {20, 236, 401, 180}, Artwork::AboutNotice({401, 180}));
  // The button is a child of the panel, so its geometry is measured from the panel's corner at
  // 16,16, not from the window.
  CommandButton* btnChiudi = MakeButton(panel, "btnChiudi", QStringLiteral("Chiudi"), {165, 434, 110, 34});
  btnChiudi->setFont(Fonts::verdana(12));

  ClickLabel* imgEmail = MakeImage(this, "imgEmail", {60, 524, 36, 36}, Picture(QStringLiteral("email")));
  lnkWeb = MakeLink(this, "lnkWeb", Maker::supportMail(), {104, 530, 330, 24}, Fonts::tahoma(14));
  AttachLink(lnkWeb, {imgEmail}, [this] { lnkWebClick(); });
  connect(btnChiudi, &QPushButton::clicked, this, [this] { btnChiudiClick(); });
  centerOnScreen();
}

void TfrmInfo::btnChiudiClick() { close(); }

void TfrmInfo::lnkWebClick() {
  // Subject and body go into the mail link as they are: the opener encodes their blanks.
  TMisc::Open(QStringLiteral("\"mailto:") + Maker::supportMail() +
              QStringLiteral("?subject=Software Velontra Pro&body=Salve, desidererei avere le seguenti "
                             "informazioni sul software in oggetto:\""));
}
