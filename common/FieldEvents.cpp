#include "common/FieldEvents.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace {
class HookFilter : public QObject {
 public:
  HookFilter(FieldHooks hooks, QObject* parent) : QObject(parent), hooks_(std::move(hooks)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (hooks_.keyDown && hooks_.keyDown(static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::KeyRelease:
        if (hooks_.keyUp) hooks_.keyUp(static_cast<QKeyEvent*>(event));
        break;
      // A context menu or a list opened from the control takes the focus for a moment; the user
      // has not left the control, and its exit rule would rewrite the text under the menu and
      // drop the selection that a paste was to replace.
      case QEvent::FocusIn:
        if (hooks_.enter && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hooks_.enter();
        break;
      case QEvent::FocusOut:
        if (hooks_.exit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) hooks_.exit();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  FieldHooks hooks_;
};

// The first click into the box selects its whole text: the click that gives it the focus, and
// the first click into a box that got the focus some other way (Tab or Enter, the window opening
// on it, the program moving the focus there), whose text need not be selected any more. The
// box's own press places the cursor, which would take back a selection: the whole text is
// selected again when the button comes up, unless the click dragged a selection of its own.
// After a key or a click, a click acts as usual. Leaving the window and coming back to it, or a
// context menu, changes nothing.
class FirstClickSelection : public QObject {
 public:
  explicit FirstClickSelection(QLineEdit* box) : QObject(box), box_(box) {}

  // The program gave the box the focus. Behind a message box the window is not active yet, so
  // the focus comes in only with the window's activation, which says nothing of the first click.
  void arm() { firstClick_ = true; }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
        firstClick_ = true;
        break;
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        firstClick_ = event->type() == QEvent::FocusIn;
        if (firstClick_ && reason == Qt::MouseFocusReason) box_->selectAll();
        break;
      }
      case QEvent::MouseButtonRelease:
        if (firstClick_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !box_->hasSelectedText())
          box_->selectAll();
        firstClick_ = false;
        break;
      case QEvent::KeyPress:
        firstClick_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QLineEdit* box_;
  bool firstClick_ = true;
};
}  // namespace

void SelectAllOnFirstClick(QWidget* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) box->installEventFilter(new FirstClickSelection(box));
}

void FocusFigure(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
  for (QObject* child : box->children())
    if (auto* selection = dynamic_cast<FirstClickSelection*>(child)) selection->arm();
}

void AttachHooks(QWidget* control, FieldHooks hooks) {
  control->installEventFilter(new HookFilter(std::move(hooks), control));
}

bool IsEnterKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

GlowEffect::GlowEffect(const QColor& color, QObject* parent) : QGraphicsDropShadowEffect(parent), color_(color) {
  setOffset(0, 0);
  setGlow(0, 0);
}

void GlowEffect::setGlow(double opacity, double softness) {
  opacity_ = opacity;
  softness_ = softness;
  QColor c = color_;
  c.setAlphaF(float(qBound(0.0, opacity, 1.0)));
  setColor(c);
  setBlurRadius(8 + softness * 16);
  setEnabled(opacity > 0);
}

GlowEffect* AttachGlow(QWidget* control, const QString& effectName, const QColor& color) {
  auto* glow = new GlowEffect(color, control);
  glow->setObjectName(effectName);
  control->setGraphicsEffect(glow);  // the control takes ownership
  AttachHooks(control, {nullptr, nullptr, [glow] { glow->setGlow(1, 0.5); }, [glow] { glow->setGlow(0, 0); }});
  return glow;
}

void AttachEnterChain(const QList<QWidget*>& chain, bool cyclic) {
  for (qsizetype i = 0; i < chain.size(); ++i) {
    QWidget* next = i + 1 < chain.size() ? chain[i + 1] : (cyclic ? chain.first() : nullptr);
    AttachHooks(chain[i], {[next](QKeyEvent* e) {
                             if (!IsEnterKey(e)) return false;
                             if (next) next->setFocus(Qt::TabFocusReason);
                             return true;
                           },
                           nullptr, nullptr, nullptr});
  }
}
