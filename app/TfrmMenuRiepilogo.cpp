/*
 * Builds the inventory menu on a centred panel: a field for the article type, a Visualizza button,
 * a help image and an exit image. Pressing the button first shows the waiting notice. That happens
 * either on the left-button press, through MouseDownHook, or at the click itself when no press
 * came. The click then opens a TfrmRiepilogo as a modal window owned by this form. Each FormShow
 * empties the type field and gives it the focus.
 */
#include "app/TfrmMenuRiepilogo.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "app/TfrmGuida.h"
#include "common/Controls.h"
#include "common/FieldEvents.h"
#include "common/Fonts.h"
#include "common/ImageControls.h"
#include "warehouse/TfrmRiepilogo.h"

// Global pointer to the form, null at start; the constructor does not set it.
TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

namespace {
// The button's mouse-down, which comes before its click.
class MouseDownHook : public QObject {
 public:
  MouseDownHook(std::function<void()> down, QObject* parent) : QObject(parent), down_(std::move(down)) {}
  // Returns false in every case, so the press still reaches the button and its clicked signal
  // still fires. Only a left-button press runs the callback.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      down_();
    return false;
  }

 private:
  std::function<void()> down_;
};
}  // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo() : SectionForm(QStringLiteral("frmMenuRiepilogo")) {
  setCaption(QStringLiteral(" Velontra Pro - Inventario Merce"));
  SetGradientBackground(this, QColor(0xD7, 0xD1, 0xFD), Qt::white);
  // A 995 by 692 panel placed by MakeCentredPanel. The controls below are its children, so their
  // geometry is relative to it.
  QWidget* panel = MakeCentredPanel(this, QStringLiteral("panContainer"), {995, 692});

  MakePicture(panel, "imgInventario", {433, 60, 128, 128}, Picture(QStringLiteral("inventario")));
  QLabel* apri = MakeLabel(panel, "lblApri",
                           QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza."),
                           {100, 220, 795, 30}, Fonts::verdana(16, true), QColor(0x1F, 0x3A, 0x7A));
  apri->setAlignment(Qt::AlignCenter);
  txtTipologia = MakeEdit(panel, "txtTipologia", {217, 270, 400, 44}, Fonts::verdana(22, true));
  AttachGlow(txtTipologia, QStringLiteral("effTipologia"), Colors::gold());
  btnVisualizza = MakeButton(panel, "btnVisualizza", QStringLiteral("Visualizza"), {637, 270, 160, 44});
  btnVisualizza->setFont(Fonts::verdana(15, true));
  QLabel* info = MakeLabel(panel, "lblInformazioni",
                           QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il "
                                          "pulsante Visualizza senza indicare alcuna tipologia."),
                           {150, 340, 695, 50}, Fonts::verdana(13));
  info->setWordWrap(true);
  info->setAlignment(Qt::AlignCenter);
  lblAttendere = MakeLabel(panel, "lblAttendere", QStringLiteral("Caricamento inventario in corso. Attendere..."),
                           {150, 420, 695, 30}, Fonts::verdana(16, true), Colors::crimson());
  lblAttendere->setAlignment(Qt::AlignCenter);
  // Hidden at start. btnVisualizzaClick tests its visibility to know whether the mouse-down step
  // already ran.
  lblAttendere->hide();

  ClickLabel* imgGuida = MakeImage(panel, "imgGuida", {935, 14, 44, 44}, Picture(QStringLiteral("guida")));
  ClickLabel* imgEsci = MakeImage(panel, "imgEsci", {943, 644, 36, 36}, Picture(QStringLiteral("esci")));
  connect(imgGuida, &ClickLabel::clicked, this, [this] { imgGuidaClick(); });
  connect(imgEsci, &ClickLabel::clicked, this, [this] { imgEsciClick(); });
  // The filter object is parented to the button, so Qt deletes it together with the button.
  btnVisualizza->installEventFilter(new MouseDownHook([this] { btnVisualizzaMouseDown(); }, btnVisualizza));
  connect(btnVisualizza, &QPushButton::clicked, this, [this] { btnVisualizzaClick(); });
  // Tab from the type field goes straight to the button.
  setTabOrder(txtTipologia, btnVisualizza);
}

void TfrmMenuRiepilogo::FormShow() {
  txtTipologia->clear();
  txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown() {
  // Painted at once: the inventory window may take a while to read the archive.
  lblAttendere->show();
  lblAttendere->repaint();
}

void TfrmMenuRiepilogo::btnVisualizzaClick() {
  // Pressed from the keyboard there was no mouse-down: the notice shows all the same.
  if (lblAttendere->isHidden()) btnVisualizzaMouseDown();
  // The inventory window lives only for this call: the unique_ptr deletes it when the handler
  // returns, after showModal has come back.
  auto inventory = std::make_unique<TfrmRiepilogo>(this);
  inventory->showModal();
}

void TfrmMenuRiepilogo::imgEsciClick() { close(); }

void TfrmMenuRiepilogo::imgGuidaClick() {
  // Fills the help window with the "inventario" topic of the application's help resource.
  HelpWindowFill(this, LoadHelpTopic(QStringLiteral(":/help/app.txt"), QStringLiteral("inventario")));
}
