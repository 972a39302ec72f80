#pragma once
// Per-control key and focus handlers, the focus glow and the Enter chain. Each window hangs its
// handlers on its controls here; the table-driven field behaviour of the editors builds on it.
#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QList>
#include <functional>

class QKeyEvent;
class QWidget;

struct FieldHooks {
  // Key pressed; returns true to swallow the key.
  std::function<bool(QKeyEvent*)> keyDown;
  std::function<void(QKeyEvent*)> keyUp;
  // The control gains / loses the focus.
  std::function<void()> enter;
  std::function<void()> exit;
};

// Several sets of hooks may hang on one control; they run in the order they were attached.
void AttachHooks(QWidget* control, FieldHooks hooks);

// Enter is the Return key or the keypad's Enter.
bool IsEnterKey(const QKeyEvent* event);

// The glow of a focused field: opacity 1 and softness 0.5 with the focus, 0 and 0 without.
class GlowEffect : public QGraphicsDropShadowEffect {
  Q_OBJECT
 public:
  GlowEffect(const QColor& color, QObject* parent);
  void setGlow(double opacity, double softness);
  double opacity() const { return opacity_; }
  double softness() const { return softness_; }

 private:
  QColor color_;
  double opacity_ = 0;
  double softness_ = 0;
};

GlowEffect* AttachGlow(QWidget* control, const QString& effectName, const QColor& color);
// Enter in each control moves the focus to the next; the last one goes back to the first when
// the chain is cyclic and does nothing otherwise.
void AttachEnterChain(const QList<QWidget*>& chain, bool cyclic);
