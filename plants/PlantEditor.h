#pragma once
// The plant editor that the four plant archives share: the archive editor without Delete and
// Duplicate, on a card of two sections (the plant, the responsible party). The common head, the
// responsible party, the commands, the hints, the help and the two required fields are the same
// in every family; a family gives its record, its own lines of the plant section, its own fields
// in Tab order and its card printout.
#include <span>
#include <vector>

#include "common/ArchiveEditor.h"
#include "common/CardPrintout.h"

struct PlantFamily {
  const char* objectName;  // frmTipo1
  const char* caption;     // the window's caption
  const char* heading;     // the plant section's heading
  const char* marker;      // "tipo1": what the client search, the attachments and the plant search are told
  std::span<const RecordField> record;
  const char* fileName;
  const char* unitControl;  // txtGruppo, txtScambiatore or txtCogeneratore
  const char* unitCaption;  // shown in bold before it
  const char* picture;      // the decorative picture at the head of the plant section
  const char* pictureFile;
  // The family's lines of the plant section, from the line of maker, model and serial number
  // (row 3) down.
  std::span<const CardItem> items;
  // The family's edits and check boxes in Tab order, between the head and the responsible party;
  // its edits in this order are its part of the Enter chain.
  std::span<const char* const> tabOrder;
  std::span<const char* const> boldCaptions;
  const std::vector<CardRow>& (*cardRows)();
};

class PlantEditor : public ArchiveEditor {
  Q_OBJECT
 public:
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdGuidaClick();
  void btnCodFiscRespClick();
  void btnIvaRespClick();
  void impClienteClick();

  const PlantFamily& family() const { return family_; }

 protected:
  explicit PlantEditor(const PlantFamily& family);

 private:
  const PlantFamily& family_;
};

// The rows that every plant card shares, for the families' card tables.
namespace PlantCardRows {
CardRow Catasto();
CardRow PotenzaMax();
CardRow Unit(const char* label, const char* control);
CardRow Comune();
CardRow Indirizzo();
CardRow Matricola();
CardRow FabbricanteModello();
CardRow Durezza();
// The six rows of the responsible party, which close every plant card.
std::vector<CardRow> ResponsibleParty();
// A family's card: its rows, then the responsible party's.
std::vector<CardRow> Card(std::initializer_list<CardRow> plantRows);
}  // namespace PlantCardRows

inline const char* const kPlantCardTitle = "SCHEDA TECNICA IMPIANTO";
