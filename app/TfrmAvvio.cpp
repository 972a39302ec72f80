/*
 * Builds the main menu, a panel with ten sections. Each section has a picture and a caption image,
 * and both open the section through openSection. For three section menus, openSection first writes
 * "avvio" into the menu's lblMemory, then shows the section maximized and hides this window. The
 * section windows come from global pointers read only at click time, so they must exist before the
 * first click. Closing the window or clicking the exit image ends the program.
 */
#include "app/TfrmAvvio.h"

#include <QLabel>
#include <QPainter>
#include <memory>

#include "app/Artwork.h"
#include "app/Maker.h"
#include "common/SectionForm.h"
#include "app/TfrmGuida.h"
#include "app/TfrmInfo.h"
#include "app/TfrmLavoro.h"
#include "app/TfrmMenuImpianti.h"
#include "app/TfrmMenuRiepilogo.h"
#include "app/TfrmMenuStats.h"
#include "app/TfrmSplash.h"
#include "clients/TfrmAnagrafica.h"
#include "common/Controls.h"
#include "common/ImageControls.h"
#include "common/TMisc.h"
#include "common/TextRoutines.h"
#include "common/UiServices.h"
#include "documents/invoices/TfrmFatture.h"
#include "documents/quotes/TfrmPreventivi.h"
#include "documents/receipts/TfrmRicevute.h"
#include "schedule/TfrmScadenzario.h"
#include "warehouse/TfrmMagazzino.h"

// OpenSection hides this window, and ReturnToMainMenu shows it again when a section closes.
TfrmAvvio* frmAvvio = nullptr;

namespace {
// The ten sections: picture imgX and caption image btnX, both opening the same window.
struct Section {
  const char* name;  // imgClienti, btnClienti; the picture file is the name in lower case
  const char* caption;
  // The caption image sits one point further right and two points narrower than the picture.
  int x, y;  // the picture's place in the panel; its caption lies 162 points lower
  // The window is a function, not a stored pointer, so the section globals are read at click time
  // rather than when this table is built.
  QWidget* (*window)();
  bool keepsChoice;  // a section menu that keeps the user's choice in its lblMemory
};

// Two rows of five: x steps by 192 from 23, and the rows start at y 162 and 393.
const Section kSections[] = {
    {"Clienti", "Clienti", 23, 162, []() -> QWidget* { return frmAnagrafica; }, false},
    {"Impianti", "Impianti", 215, 162, []() -> QWidget* { return frmMenuImpianti; }, true},
    {"Scadenzario", "Scadenzario", 407, 162, []() -> QWidget* { return frmScadenzario; }, false},
    {"Magazzino", "Magazzino", 599, 162, []() -> QWidget* { return frmMagazzino; }, false},
    {"Inventario", "Inventario", 791, 162, []() -> QWidget* { return frmMenuRiepilogo; }, false},
    {"Lavoro", "Schede di Lavoro", 23, 393, []() -> QWidget* { return frmLavoro; }, true},
    {"Preventivi", "Preventivi", 215, 393, []() -> QWidget* { return frmPreventivi; }, false},
    {"Ricevute", "Ricevute", 407, 393, []() -> QWidget* { return frmRicevute; }, false},
    {"Fatture", "Fatture", 599, 393, []() -> QWidget* { return frmFatture; }, false},
    {"Statistiche", "Statistiche", 791, 393, []() -> QWidget* { return frmMenuStats; }, true},
};

// The central panel: a white rectangle behind the sections.
class MenuPanel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB8, 0xB0, 0xE8), 1));
    p.setBrush(Qt::white);
    // The half-point offsets put the 1-pixel border on whole pixels. The rectangle runs from y
    // 148.5 to 614.5, behind both rows of sections.
    p.drawRoundedRect(QRectF(8.5, 148.5, 978, 466), 12, 12);
  }
};

void openSection(const Section& s) {
  QWidget* target = s.window();
  // "avvio" records that the menu was opened from the main menu.
  if (s.keepsChoice) Control<QLabel>(target, QStringLiteral("lblMemory"))->setText(QStringLiteral("avvio"));
  OpenSection(target, frmAvvio);
}
}  // namespace

TfrmAvvio::TfrmAvvio() : Form(QStringLiteral("frmAvvio")) {
  setCaption(u' ' + Maker::product());
  resize(1016, 713);
  // The design size is kept for when the window leaves the maximized state.
  setWindowState(Qt::WindowMaximized);
  SetGradientBackground(this, QColor(0xD7, 0xD1, 0xFD), Qt::white);

  auto* panel = new MenuPanel(this);
  panel->setObjectName(QStringLiteral("panContainer"));
  panel->setFixedSize(995, 692);
  // The fixed size lets KeepCentred keep the panel centred in a maximized window of any size.
  KeepCentred(panel);

  for (const Section& s : kSections) {
    const QString name = QString::fromLatin1(s.name);
    // For example, "Clienti" gives the objects imgClienti and btnClienti and the picture
    // "clienti".
    ClickLabel* picture = MakeImage(panel, QStringLiteral("img") + name, {s.x, s.y, 182, 155}, Picture(LowerAZ(name)));
    ClickLabel* caption = MakeImage(panel, QStringLiteral("btn") + name, {s.x + 1, s.y + 162, 180, 36},
                                    Artwork::SectionCaption(QString::fromLatin1(s.caption)));
    // `s` refers into kSections, which lasts for the whole run, so the reference captured by the
    // lambdas stays bound to its table entry.
    connect(picture, &ClickLabel::clicked, this, [&s] { openSection(s); });
    connect(caption, &ClickLabel::clicked, this, [&s] { openSection(s); });
  }

  MakePicture(panel, "imgTecnico", {40, 22, 110, 110}, Picture(QStringLiteral("tecnico")));
  MakePicture(panel, "imgLogo", {247, 14, 500, 80}, Artwork::ProductLogo({500, 80}));
  MakePicture(panel, "imgSottotitolo", {147, 100, 700, 36}, Artwork::Subtitle({700, 36}));

  ClickLabel* info = MakeImage(panel, "imgInfo", {14, 14, 30, 30}, Picture(QStringLiteral("info")));
  ClickLabel* guida = MakeImage(panel, "imgGuida", {952, 16, 29, 28}, Picture(QStringLiteral("guida")));
  ClickLabel* sito = MakeImage(panel, "imgSito", {17, 630, 961, 22}, Artwork::SiteBanner({961, 22}));
  ClickLabel* copyright = MakeImage(panel, "imgCopyright", {16, 660, 23, 22}, Artwork::CopyrightMark({23, 22}));
  ClickLabel* esci = MakeImage(panel, "imgEsci", {960, 662, 17, 18}, Picture(QStringLiteral("esci")));
  info->setToolTip(QStringLiteral("Informazioni"));
  guida->setToolTip(QStringLiteral("Guida"));
  esci->setToolTip(QStringLiteral("Esci"));
  connect(info, &ClickLabel::clicked, this, [this] { imgInfoClick(); });
  connect(guida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  connect(sito, &ClickLabel::clicked, this, [this] { imgSitoClick(); });
  connect(copyright, &ClickLabel::clicked, this, [this] { imgCopyrightClick(); });
  connect(esci, &ClickLabel::clicked, this, [this] { imgEsciClick(); });
}

void TfrmAvvio::imgGuidaClick() {
  // The main menu's help is the "avvio" topic of the application's help resource.
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("avvio")));
}

void TfrmAvvio::imgInfoClick() {
  // The dialog is destroyed when showModal returns and `about` goes out of scope.
  auto about = std::make_unique<TfrmInfo>(this);
  about->showModal();
}

void TfrmAvvio::imgCopyrightClick() {
  auto splash = std::make_unique<TfrmSplash>(this);
  splash->showModal();
}

void TfrmAvvio::imgSitoClick() { TMisc::Open(Maker::webSite()); }

// Ends the program at once: no window is asked to close.
void TfrmAvvio::imgEsciClick() { Ui().terminate(); }

// Closing the main menu by its title bar ends the program just as the exit image does.
void TfrmAvvio::FormClose() { Ui().terminate(); }
