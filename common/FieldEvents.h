#pragma once
// Per-control key and focus handlers, the focus glow and the Enter chain. Each window hangs its
// handlers on its controls here; the table-driven field behaviour of the editors builds on it.
#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QList>
#include <functional>

class QKeyEvent;
class QLineEdit;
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

// A number box: the first click into it selects its whole text, so that the first key replaces
// the figure shown instead of joining it. That is the click that gives it the focus (Tab and
// Enter select the text themselves), or the first click into a box that got the focus without
// one (the box a dialog opens on). What a drag of that click selects stays selected; a later
// click, or a click after a key, places the cursor as usual. For an edit box; other controls are
// left as they are.
void SelectAllOnFirstClick(QWidget* control);
// Gives a box that holds a figure the focus with its whole text selected, so that the first key
// replaces the figure: a window opening on its preset year, a refused year given back. The first
// click into it selects the figure again, also when the focus came behind a message box. (Tab
// and Enter select the text of the box they move to by themselves.)
void FocusFigure(QLineEdit* box);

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
