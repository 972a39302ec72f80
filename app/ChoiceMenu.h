#pragma once
#include <functional>
#include <vector>

#include "common/Forms.h"

class ClickLabel;
class QLabel;

// A section menu that asks which window of its section is wanted. The choice is kept in the
// hidden lblMemory: "avvio" while nothing is chosen (the main menu writes it before showing the
// menu), the choice's marker once a choice is made. Whatever closes the menu, a choice, its
// exit image or the window manager, the close opens the window the marker names, or the main
// menu.
class ChoiceMenu : public Form {
  Q_OBJECT
 public:
  struct Choice {
    QString marker;
    std::function<QWidget*()> window;
  };

  ChoiceMenu(const QString& name, std::vector<Choice> choices);

  // Records a choice and closes the menu, which then opens the chosen window.
  void choose(const QString& marker);
  void imgEsciClick();

 protected:
  void FormClose() override;
  // The help and exit images every menu has, at the given places of its panel.
  void addMenuImages(QWidget* panel, const QRect& guida, const QRect& esci, std::function<void()> help);

  QLabel* lblMemory;

 private:
  std::vector<Choice> choices_;
};

// The marker a window reads from a caller's lblMemory: trimmed, then compared exactly.
QString CallerMarker(const QLabel* lblMemory);
