#pragma once
// The report editor that the four control reports share: the archive editor on a card of six
// sections, A to F, shown one at a time, with a column of section buttons at its left, the
// maintainer firm kept in the configuration file, numbering from a configurable start, the plant
// import and exclusive groups of check boxes. A report type gives its description: record,
// captions, the six sections with their blocks, its own fields and groups, its marker and its
// tool windows. Sections A and B, the texts of F and their fields are the same in every type
// (ReportCard.h).
#include <QRgb>
#include <cstddef>
#include <span>

#include "common/ArchiveEditor.h"

class QCheckBox;

// One section of the card: the panel panSezioneA..F under its button cmdSezioneA..F, and the
// marker tmpSezioneA..F drawn over the button while the section is shown.
struct ReportSection {
  const char* button;      // the caption of the button and of its marker
  const char* hint;        // the hint of the button
  const char* firstField;  // where the button puts the focus; none: it leaves the focus alone
  CardSection panel;       // its place in the card is the editor's
};

// A tool window of a report type, opened by the editor with itself as owner. It has no empty
// value: a type that does not name each of its windows does not compile.
class ReportTool {
 public:
  constexpr ReportTool(void (*open)(QWidget* editor)) : open_(open) {}
  ReportTool(std::nullptr_t) = delete;
  void operator()(QWidget* editor) const { open_(editor); }

 private:
  void (*open_)(QWidget* editor);
};

struct ReportTypeDesign {
  const char* objectName;  // frmAllegatoII
  const char* caption;     // until the work-sheet menu sets the year's
  const char* type;        // lblTipo
  const char* picture;     // the title picture of the left column
  // What the numbering dialog, the plant search and the report search are told: "AllegatoII".
  const char* marker;
  const char* importHint;
  std::span<const RecordField> record;
  std::span<const ReportSection> sections;  // A to F
  // The type's own fields (sections C, D and E); those of A, B and F are shared.
  std::span<const FieldDesign> fields;
  // Exclusive groups besides the title of responsibility and the questions (each a group of its
  // answers).
  std::span<const std::span<const char* const>> groups;
  ReportTool print;
  ReportTool search;
  ReportTool exportArchive;
  // A gradient from this colour to white on the frame inside the container, behind the card;
  // 0: none, the window's own background shows.
  QRgb containerShade = 0;
};

class ReportEditor : public ArchiveEditor {
  Q_OBJECT
 public:
  // Empties the card for a new report: section A shown, every text and box of the record empty
  // but the maintainer firm, no position.
  void ClearForm();
  void cmdNuovoClick() override;
  void cmdImportaClick();
  void cmdStampaClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdNumerazioneClick();
  void cmdGuidaClick();
  // The section buttons, A = 0 to F = 5.
  void cmdSezioneClick(int section);
  void btnArrivoClick();
  void btnPartenzaClick();
  void btnCancDittaClick();
  void btnCodFiscRespClick();
  void btnIvaRespClick();
  void btnIvaManClick();

  // The year's archive, whose path the work-sheet menu writes into lblFile.
  QString archivePath() const override;
  const ReportTypeDesign& type() const { return type_; }
  // The section shown, A = 0.
  int shownSection() const { return shown_; }

 protected:
  explicit ReportEditor(const ReportTypeDesign& type);
  // Fills the maintainer firm from the configuration file and empties the card.
  void FormShow() override;
  // Keeps the maintainer firm in the configuration file and returns to the main menu.
  void FormClose() override;
  void revealField(QWidget* field) override;
  void cardLoaded() override;

 private:
  void showSection(int section);
  void stampTime(const char* field);

  const ReportTypeDesign& type_;
  int shown_ = 0;
};
