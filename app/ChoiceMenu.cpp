/*
 * Section menus whose close decides what opens next. choose writes a marker into the hidden
 * lblMemory and closes. FormClose then compares the trimmed marker with each choice in turn and
 * opens the first match, or returns to the main menu.
 */
#include "app/ChoiceMenu.h"

#include <QLabel>

#include "common/SectionForm.h"
#include "common/Controls.h"
#include "common/ImageControls.h"
#include "common/TextRoutines.h"

QString CallerMarker(const QLabel* lblMemory) { return TrimText(lblMemory->text()); }

ChoiceMenu::ChoiceMenu(const QString& name, std::vector<Choice> choices) : Form(name), choices_(std::move(choices)) {
  resize(1016, 713);
  // resize gives the size the window takes when it leaves the maximised state.
  setWindowState(Qt::WindowMaximized);
  lblMemory = MakeHiddenLabel(this, "lblMemory");
  // Set at construction, so a menu closed before any choice falls through to the main menu.
  lblMemory->setText(QStringLiteral("avvio"));
}

void ChoiceMenu::addMenuImages(QWidget* panel, const QRect& guida, const QRect& esci, std::function<void()> help) {
  ClickLabel* imgGuida = MakeImage(panel, "imgGuida", guida, Picture(QStringLiteral("guida")));
  ClickLabel* imgEsci = MakeImage(panel, "imgEsci", esci, Picture(QStringLiteral("esci")));
  imgGuida->setToolTip(QStringLiteral("Guida"));
  imgEsci->setToolTip(QStringLiteral("Esci"));
  connect(imgGuida, &ClickLabel::clicked, this, std::move(help));
  connect(imgEsci, &ClickLabel::clicked, this, [this] { imgEsciClick(); });
}

void ChoiceMenu::choose(const QString& marker) {
  lblMemory->setText(marker);
  close();
}

void ChoiceMenu::imgEsciClick() { close(); }

void ChoiceMenu::FormClose() {
  const QString marker = CallerMarker(lblMemory);
  // The first choice with an equal marker wins, and only its window() function is called.
  for (const Choice& c : choices_) {
    if (c.marker == marker) {
      OpenSection(c.window(), this);
      return;
    }
  }
  // "avvio", and anything no choice wrote: the program never stays without a window.
  ReturnToMainMenu(this);
}
