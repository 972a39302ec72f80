#pragma once
// The windows of the sections that are not built yet. Each already is the persistent window
// the menus open, with its caption, its show and close behaviour and the named controls that
// other windows write into (report editors' lblFile, the targets of the client and plant
// picks), so every road through the menus works. Its controls are given as a table and laid
// out by one mechanism, under a notice telling the user the section is not available yet.
#include <QString>
#include <initializer_list>
#include <span>

class QWidget;

enum class PlaceholderKind {
  Edit,
  Combo,  // an edit box with a drop-down list; items separated by "|"
  Check,
  Button,
  Hidden,  // a hidden value label; text is its design text
};

struct PlaceholderControl {
  PlaceholderKind kind;
  const char* name;
  const char* text;  // the label before an edit box, the text of a box or a button
  const char* items = nullptr;
};

using PlaceholderGroup = std::span<const PlaceholderControl>;

// A centred panel with the notice for the section `title`, and an exit image `cmdEsci` that
// closes the window. Returns the panel.
QWidget* BuildPlaceholderPanel(QWidget* window, const QString& panelName, const QString& title);
// The controls of the groups in a grid inside `panel`, from `top` down.
void AddPlaceholderControls(QWidget* panel, std::initializer_list<PlaceholderGroup> groups, int top);
// Empties every edit box and check box of the window (a new, empty card).
void ClearPlaceholderCard(QWidget* window);
