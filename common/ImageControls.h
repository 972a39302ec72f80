#pragma once
// Pictures and texts that work as commands (the img... controls and the links), the pictures
// the program ships as resources, and the window backgrounds.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <functional>

// A picture or a text used as a button: the hand cursor, never the focus, and a click made of
// a press and a release over it.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ClickLabel(QWidget* parent);

 signals:
  void pressed();
  void released();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool down_ = false;
};

// A shipped picture: ":/pictures/<name>.png".
QPixmap Picture(const QString& name);
// A picture drawn from a text, centred in the given size.
QPixmap TextPicture(const QSize& size, const QString& text, const QFont& font, const QColor& color);

// An image command showing the picture scaled into its place, proportions kept.
ClickLabel* MakeImage(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture);
// A picture that is only shown.
QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture);

// A link: underlined text, dark blue at rest.
ClickLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, QFont font);
// The behaviour of a link and of the pictures beside it: the button held down on any of them
// turns the link orange, releasing it turns it dark blue, and a click sets it dark blue and
// then runs open.
void AttachLink(ClickLabel* link, const QList<ClickLabel*>& pictures, std::function<void()> open);
void SetTextColor(QLabel* label, const QColor& color);
QColor TextColor(const QLabel* label);

// A vertical gradient from top to bottom filling the window's background.
void SetGradientBackground(QWidget* window, const QColor& top, const QColor& bottom);
// A panel of a fixed size that stays centred in its window, as the window is resized or
// maximized.
QWidget* MakeCentredPanel(QWidget* window, const QString& name, const QSize& size);
// Keeps a panel of a fixed size centred in its parent window.
void KeepCentred(QWidget* panel);
