#pragma once
#include "common/Forms.h"

// Shows the main menu and hides the closing window: what every section window and chart
// window does when it closes.
void ReturnToMainMenu(QWidget* closing);

// A section window: persistent, opened maximized from a menu, and back to the main menu on
// every close.
class SectionForm : public Form {
  Q_OBJECT
 public:
  using Form::Form;

 protected:
  void FormClose() override;
};
