#pragma once
// One-line hints in a window's status panel: moving the mouse over a command writes its hint,
// moving it over the background empties the panel, and anything else leaves it as it is.
#include <QList>
#include <span>

class QLabel;
class QWidget;

struct HintDesign {
  const char* control;
  const char* hint;
};

// `background` lists the window's containers and decorations; the window itself always counts.
void AttachHints(QWidget* window, QLabel* panel, std::span<const HintDesign> hints, const QList<QWidget*>& background);
// More of a window's background, where moving the mouse empties the panel too.
void AttachBackground(QLabel* panel, const QList<QWidget*>& background);

// The hints of the commands that every archive editor shares (New, Save, the arrows, Exit...),
// written once.
std::span<const HintDesign> StandardCommandHints();
