#pragma once
#include "common/Forms.h"

// Opens a section: shows its window maximized, then hides the window it was opened from (the
// main menu or a section menu). Every road from a menu to a section window goes through here.
void OpenSection(QWidget* target, QWidget* from);

// Shows the main menu (maximized) and hides the closing window: what every section window and
// chart window does when it closes, whatever menu it was opened from.
void ReturnToMainMenu(QWidget* closing);

// A section window: persistent, opened maximized from a menu, and back to the main menu on
// every close.
class SectionForm : public Form {
  Q_OBJECT
 public:
  explicit SectionForm(const QString& name, QWidget* parent = nullptr);

 protected:
  void FormClose() override;
};
