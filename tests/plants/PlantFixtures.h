/*
 * Describes each plant family's record layout so that tests can build and check record bytes
 * without the program's own tables. FieldOffsets assembles one family's field list from several
 * blocks: a head shared by all families, the family's own fields, the hardness field, the
 * responsible party block and the attachments block. The last two are shifted by a base offset.
 * PlantFormats keeps the four layouts, PlantFormat finds one by marker, and PlantRecordBytes turns
 * chosen texts and ticks into a record through RecordBytes. AddPlantFamilies and PlantWindow let a
 * data-driven test run once per family and reach its window.
 */
#pragma once
// The four plant archives as the file format gives them, independent of the program's tables:
// each family's window, file, record size and the offset of every field by its control, plus
// helpers to reach the editors' controls.
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"

// The marker is both the lookup key for PlantFormat and the data row name. The window is the name
// WindowSet::find resolves. The size is the record length in bytes handed to RecordBytes.
struct PlantFileFormat {
  const char* marker;
  const char* window;
  const char* file;
  int size;
  // Every field of the record by its control, in record order, with its offset.
  QList<QPair<QString, int>> fields;
};

// The party and attachment offsets are relative and are added to their base. For tipo1,
// responsible is 477, so txtCodFiscResp lands at 477 + 62 = 539, and attachments is 817, so
// lblDesc03 lands at 817 + 1255 = 2072. The list stays in record order only if callers pass blocks
// whose offsets rise.
inline QList<QPair<QString, int>> FieldOffsets(const QString& unit, const QList<QPair<QString, int>>& first,
                                              int durezza, int responsible,
                                              const QList<QPair<QString, int>>& second, int attachments) {
  // The head fields sit at the same offsets in every family; only the unit control's name at 72
  // differs (txtGruppo, txtScambiatore, txtCogeneratore).
  QList<QPair<QString, int>> f{{"txtCatasto", 0},      {"txtPotenzaMax", 51},   {unit, 72},
                               {"txtComuneImp", 103},  {"txtProvImp", 154},     {"txtIndirizzoImp", 157},
                               {"txtNumImp", 208},     {"txtPalImp", 219},      {"txtScaImp", 230},
                               {"txtIntImp", 241},     {"txtFabbricante", 252}, {"txtModello", 283},
                               {"txtMatricola", 314}};
  // In each of the four families the family block starts at 345, just after txtMatricola's 31
  // bytes.
  f += first;
  f.append({"txtDurezza", durezza});
  const QList<QPair<QString, int>> party{
      {"txtCognomeResp", 0}, {"txtNomeResp", 31},      {"txtCodFiscResp", 62},     {"txtRagioneResp", 79},
      {"txtIvaResp", 200},   {"txtIndirizzoResp", 212}, {"txtNumResp", 263},        {"txtComuneResp", 274},
      {"txtProvResp", 325},  {"chkProprietario", 328}, {"chkOccupante", 331},      {"chkAmministratore", 334},
      {"chkTerzo", 337}};
  // The party block's thirteen fields are shifted by the family's base offset.
  for (const auto& [name, at] : party) f.append({name, responsible + at});
  // tipo1 and tipo2 pass an empty second block. tipo3 and tipo4 put their supply and fluid fields
  // here, between the party block and the attachments.
  f += second;
  const QList<QPair<QString, int>> files{{"lblFile01", 0},    {"lblFile02", 251},  {"lblFile03", 502},
                                         {"lblDesc01", 753},  {"lblDesc02", 1004}, {"lblDesc03", 1255}};
  // The six attachment labels are 251 bytes apart and are shifted by the attachments base.
  for (const auto& [name, at] : files) f.append({name, attachments + at});
  return f;
}

inline const QList<PlantFileFormat>& PlantFormats() {
  // The list is a function-local static, built once on first call, so the returned reference stays
  // valid for the whole run.
  static const QList<PlantFileFormat> formats{
      {"tipo1", "frmTipo1", "Gruppi_Termici.pro", 2323,
       FieldOffsets("txtGruppo",
                   {{"txtDataInst", 345}, {"chkSingolo", 366}, {"chkModulare", 369}, {"chkTubo", 372},
                    {"chkCalda", 375}, {"txtMax", 378}, {"txtUtile", 389}, {"chkInvernale", 400}, {"chkAcs", 403},
                    {"chkGPL", 406}, {"chkGas", 409}, {"chkGasolio", 412}, {"chkAltro", 415},
                    {"txtAltroComb", 418}, {"txtCanale", 449}, {"chkNaturale", 460}, {"chkForzata", 463}},
                   466, 477, {}, 817)},
      {"tipo2", "frmTipo2", "Gruppi_Frigo.pro", 2301,
       FieldOffsets("txtGruppo",
                   {{"txtCircuiti", 345}, {"chkRecupero", 376}, {"chkFiamma", 379}, {"chkCompressione", 382},
                    {"txtFiammaComb", 385}, {"txtPotFrigorifera", 416}, {"txtPotTermica", 427},
                    {"chkRaffrescamento", 438}, {"chkRiscaldamento", 441}},
                   444, 455, {}, 795)},
      {"tipo3", "frmTipo3", "Scambiatori.pro", 2312,
       FieldOffsets("txtScambiatore", {{"txtPotTermicaNom", 345}, {"chkInvernale", 366}, {"chkAcs", 369}}, 372, 383,
                   {{"chkCaldaAli", 723}, {"chkVaporeAli", 726}, {"chkSurriscaldaAli", 729}, {"chkAltroAli", 732},
                    {"txtAltroAlimentazione", 735}, {"chkCaldaFlu", 766}, {"chkVaporeFlu", 769},
                    {"chkAltroFlu", 772}, {"txtAltroFluido", 775}},
                   806)},
      {"tipo4", "frmTipo4", "Cogeneratori.pro", 2316,
       FieldOffsets("txtCogeneratore", {{"txtTipologia", 345}}, 376, 387,
                   {{"chkGas", 727}, {"chkGPL", 730}, {"chkGasolio", 733}, {"chkAltroAli", 736},
                    {"txtAltroAlimentazione", 739}, {"chkAcquaFlu", 770}, {"chkVaporeFlu", 773},
                    {"chkAltroFlu", 776}, {"txtAltroFluido", 779}},
                   810)},
  };
  return formats;
}

inline const PlantFileFormat& PlantFormat(const QString& marker) {
  // This is a linear search by marker. qFatal ends the process, so an unknown marker never returns
  // a layout.
  for (const PlantFileFormat& f : PlantFormats())
    if (marker == QLatin1String(f.marker)) return f;
  qFatal("no plant family %s", qPrintable(marker));
}

// A record as Save writes it with only these texts filled: every flag "No", every other text
// empty. Texts are Latin-1 here, which Windows-1252 agrees with.
inline QByteArray PlantRecordBytes(const PlantFileFormat& format, const QList<QPair<QString, QString>>& texts,
                                   const QStringList& ticked = {}) {
  // The pairs are collected in field order. Each chk field always gets a flag, "S\xEC" (Sì in
  // Latin-1) when ticked and "No" otherwise. Each text whose control matches a field is added at
  // that field's offset, and a text naming no field is dropped.
  QList<QPair<int, QByteArray>> bytes;
  for (const auto& [name, at] : format.fields) {
    if (name.startsWith("chk")) bytes.append({at, ticked.contains(name) ? QByteArray("S\xEC") : QByteArray("No")});
    for (const auto& [control, text] : texts)
      if (control == name) bytes.append({at, text.toLatin1()});
  }
  // RecordBytes receives the record length and the offset and bytes pairs.
  return RecordBytes(format.size, bytes);
}

// A test's data rows: one per family, by its marker.
inline void AddPlantFamilies() {
  // Each row is named after the marker and carries the same marker as its value.
  QTest::addColumn<QString>("marker");
  for (const PlantFileFormat& f : PlantFormats()) QTest::newRow(f.marker) << QString(f.marker);
}

// An unknown marker aborts inside PlantFormat before WindowSet is asked.
inline QWidget* PlantWindow(const QString& marker) { return WindowSet::find(PlantFormat(marker).window); }


// The same Sì that the flag bytes encode for a ticked box, as a QString for comparing shown and
// printed values.
inline QString Si() { return QStringLiteral("S\u00ec"); }
