#pragma once
// The search window: a list window that opens on a panel of criteria and fills its list from the
// records that meet them. A criterion counts when its trimmed text is not empty; a record is
// listed when every criterion that counts is found in its field, the criterion compared exactly
// as typed with only A to Z folded. With no criterion every record is listed. The caller's
// marker in lblMemory tells pick() which window to fill.
#include <span>

#include "common/ListWindow.h"

class QLabel;

// A line of instructions on the criteria panel.
struct InstructionLine {
  const char* name;
  const char* text;
};
// The three lines that open the criteria panel of the archive searches.
std::span<const InstructionLine> StandardSearchInstructions();

// One criterion: its edit, the label above it, the record text it is compared with, its glow,
// and its place on the panel (row, column 0 or 1, span 2 for the full width).
struct SearchCriterion {
  const char* edit;
  const char* label;
  const char* pattern;  // "{Cognome}"
  const char* glow;
  int row;
  int column;
  int span = 1;
};

// A decorative picture down the left of the criteria: its name and the shipped picture.
struct SearchPicture {
  const char* name;
  const char* picture;
};
// The client, the plant and the notes, beside the criteria of the report and appointment searches.
std::span<const SearchPicture> ClientPlantNotePictures();

struct SearchWindowDesign {
  ListWindowDesign list;
  std::span<const InstructionLine> instructions;
  std::span<const SearchCriterion> criteria;  // tab order, Enter chain and order of testing
  // Pictures at the left of the criteria, one under the other; the criteria then stand right of
  // them in columns 320 wide, 664 across both, rather than 392 and 801.
  std::span<const SearchPicture> pictures = {};
};

// Whether `needle` occurs in `haystack` with A to Z folded to a to z in both.
bool ContainsFoldedAZ(QStringView haystack, QStringView needle);

class SearchWindow : public ListWindow {
  Q_OBJECT
 public:
  void btnCercaMouseDown();
  void btnCercaClick();
  void btnAnnullaClick() { close(); }
  // The opener's marker, trimmed.
  QString callerMarker() const;
  void setCallerMarker(const QString& marker);

 protected:
  SearchWindow(const SearchWindowDesign& design, QWidget* owner);
  void FormShow() override;
  void FormClose() override;

  const SearchWindowDesign& search_;
  QWidget* panAvvio;
  QLabel* lblAttendere;
  QLabel* lblConta;
  QLabel* lblTrovate;
  QLabel* lblMemory;

 private:
  std::vector<RecordTemplate> fields_;
};
