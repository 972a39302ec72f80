/*
 * Turns QLabels into command controls and fills them with pictures, text and backgrounds. A
 * ClickLabel emits pressed on a left press, released on the matching release, and clicked when
 * that release lands inside it. The Make... helpers name and place a label and fit a picture into
 * it through showScaled. AttachLink recolours a link from the signals of the link and its
 * pictures. SetGradientBackground and KeepCentred act through the window's palette and an event
 * filter on the window.
 */
#include "common/ImageControls.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "common/Controls.h"

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

// A left press sets down_, so only a release that follows a press on this same label counts; other
// buttons get QLabel's own handling.
void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  down_ = true;
  emit pressed();
  event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Without an earlier left press here, the release is passed on, so a press started elsewhere and
  // released over the label gives neither released nor clicked.
  if (event->button() != Qt::LeftButton || !down_) return QLabel::mouseReleaseEvent(event);
  down_ = false;
  emit released();
  event->accept();
  // Released away from the control, it is no click, as with a button.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

QPixmap Picture(const QString& name) { return QPixmap(QStringLiteral(":/pictures/") + name + QStringLiteral(".png")); }

// The pixmap starts transparent, so only the text's strokes cover what lies behind it; text wider
// than size wraps onto more centred lines.
QPixmap TextPicture(const QSize& size, const QString& text, const QFont& font, const QColor& color) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter | Qt::TextWordWrap, text);
  return picture;
}

namespace {
// Only shrinks: a picture larger than the label in either direction is scaled down with its
// proportions, so 200x100 in a 100x100 label becomes 100x50; a smaller one keeps its size,
// centred.
void showScaled(QLabel* label, const QPixmap& picture) {
  if (picture.isNull()) return;
  const QSize room = label->size();
  label->setPixmap(picture.size().width() > room.width() || picture.size().height() > room.height()
                       ? picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       : picture);
  label->setAlignment(Qt::AlignCenter);
}
}  // namespace

ClickLabel* MakeImage(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture) {
  auto* image = new ClickLabel(parent);
  image->setObjectName(name);
  image->setGeometry(geometry);
  // The geometry is set first because showScaled fits the picture to the label's current size.
  showScaled(image, picture);
  return image;
}

QLabel* MakePicture(QWidget* parent, const QString& name, const QRect& geometry, const QPixmap& picture) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setGeometry(geometry);
  showScaled(image, picture);
  return image;
}

ClickLabel* MakeLink(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, QFont font) {
  auto* link = new ClickLabel(parent);
  link->setObjectName(name);
  link->setGeometry(geometry);
  font.setUnderline(true);
  link->setFont(font);
  link->setText(text);
  link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetTextColor(link, Colors::darkBlue());
  return link;
}

void SetTextColor(QLabel* label, const QColor& color) {
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, color);
  label->setPalette(p);
}

QColor TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// The link is put first so it reacts like its pictures. Because released is emitted before
// clicked, a click turns the link orange, then dark blue, and it is dark blue before open runs.
// The link is the context of each connection, so the connections end when the link is destroyed.
void AttachLink(ClickLabel* link, const QList<ClickLabel*>& pictures, std::function<void()> open) {
  SetTextColor(link, Colors::darkBlue());
  QList<ClickLabel*> all = pictures;
  all.prepend(link);
  for (ClickLabel* c : all) {
    QObject::connect(c, &ClickLabel::pressed, link, [link] { SetTextColor(link, Colors::orange()); });
    QObject::connect(c, &ClickLabel::released, link, [link] { SetTextColor(link, Colors::darkBlue()); });
    QObject::connect(c, &ClickLabel::clicked, link, [link, open] {
      SetTextColor(link, Colors::darkBlue());
      open();
    });
  }
}

void SetGradientBackground(QWidget* window, const QColor& top, const QColor& bottom) {
  // In object mode the gradient spans the whole window whatever part of it is repainted.
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  QPalette p = window->palette();
  p.setBrush(QPalette::Window, QBrush(gradient));
  window->setPalette(p);
  window->setAutoFillBackground(true);
}

namespace {
class CentreKeeper : public QObject {
 public:
  CentreKeeper(QWidget* panel, QObject* parent) : QObject(parent), panel_(panel) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show) centre(static_cast<QWidget*>(watched));
    return false;
  }
  void centre(QWidget* window) {
    // Example: a window 862 wide and a panel 833 wide give x = 14; a window smaller than the panel
    // gives 0, keeping the panel's top left corner inside it.
    panel_->move(qMax(0, (window->width() - panel_->width()) / 2), qMax(0, (window->height() - panel_->height()) / 2));
  }

 private:
  QWidget* panel_;
};
}  // namespace

void KeepCentred(QWidget* panel) {
  QWidget* window = panel->parentWidget();
  // The keeper is a child of the panel and is deleted with it; the first centre call places the
  // panel now, before any Resize or Show arrives. The panel needs a parent widget.
  auto* keeper = new CentreKeeper(panel, panel);
  window->installEventFilter(keeper);
  keeper->centre(window);
}

QWidget* MakeCentredPanel(QWidget* window, const QString& name, const QSize& size) {
  auto* panel = new QWidget(window);
  panel->setObjectName(name);
  panel->setFixedSize(size);
  KeepCentred(panel);
  return panel;
}
