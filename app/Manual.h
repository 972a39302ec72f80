#pragma once
// The user's manual, Guida.pdf, which the help windows' link opens: the title and text of every
// help window of the program, in the order of the main menu, on A4 pages. It is made from the
// help topics themselves, so it always says what the windows say.
#include <QByteArray>
#include <vector>

#include "app/TfrmGuida.h"

// Every help window's topic: the main menu's, then each section's in the order of the menu (left
// to right, top to bottom), its windows' after its own.
std::vector<HelpTopic> ManualTopics();

// The manual as a PDF document of A4 pages. A topic whose text is the one before it adds only its
// title (the four report exports share their text); a topic whose title stands already adds only
// its text, under that heading after a blank line (a menu's help and its section's).
QByteArray ManualPdf();

// Writes Guida.pdf beside the executable when none is there: a manual the user replaced stays.
// A manual that cannot be written is left for the next start; the program starts all the same.
void PlaceManualIfMissing();
