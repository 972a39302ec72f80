#pragma once
// Building blocks of the windows: named controls at fixed places, as the windows are drawn.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>

// A push button that is never a default button behind the user's back; with the focus it is
// pressed by Space and by Enter.
class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  CommandButton(const QString& caption, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                  const QFont& font = QFont(), const QColor& color = QColor());
// A hidden label that holds a value for the window (markers, positions, paths).
QLabel* MakeHiddenLabel(QWidget* parent, const QString& name);
QLineEdit* MakeEdit(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font = QFont());
CommandButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

// Rule-based colours of the windows.
namespace Colors {
inline QColor crimson() { return QColor(0xDC, 0x14, 0x3C); }
inline QColor gold() { return QColor(0xFF, 0xD7, 0x00); }
inline QColor darkBlue() { return QColor(0x00, 0x00, 0x8B); }
inline QColor orange() { return QColor(0xFF, 0xA5, 0x00); }
}  // namespace Colors
