/*
 * Describes each of the five report types as plain test data and gives the helpers that tests use
 * to reach it. ReportFormats builds one ReportFileFormat per type from shared field heads, and
 * ReportFormat looks a type up by its marker. Data-row helpers (AddReportTypes, TypeRow,
 * ReportMarkers) turn that list into QTest rows keyed by marker. ReportRecordBytes and ArchiveName
 * derive expected file contents and names from a format. OpenReport and Ticked then drive the
 * type's editor window, found by the format's window name.
 */
#pragma once
// The report types as their file format and card give them, independent of the program's tables:
// each type's window, archive extension, record size, every field by its control with its
// offset, its sections, its exclusive groups and its numeral, plus helpers to open an editor on a
// year and to reach its controls. Tests take a type by its marker, so that each type is one more row.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "common/FieldTable.h"
#include "common/Forms.h"
#include "common/WindowSet.h"
#include "tests/support/CardDriving.h"
#include "tests/support/TestEnv.h"

// One report type. The field list alone fixes every offset and capacity, so the order of its
// entries must match the record.
struct ReportFileFormat {
  // The key that ReportFormat matches, and the name of each data row that AddReportTypes makes.
  const char* marker;
  // The object name that ReportWindow passes to WindowSet::find.
  const char* window;
  // The suffix that ArchiveName appends to the year, such as ".al2".
  const char* extension;
  // The record length in bytes. It ends the last field for capacity and is handed to RecordBytes
  // by ReportRecordBytes.
  int size;
  // Every field of the record by its control, in record order, with its offset.
  QList<QPair<QString, int>> fields;
  // The first field of each section, A to F; empty where the section has none.
  QStringList firstFields;
  // The exclusive groups of check boxes; every other box of the card is free.
  QList<QStringList> groups;
  // The per-type numbering text, such as "Numerazione Allegati II", taken as given.
  QString numberingSection;
  // The per-type caption text, kept with the leading space it begins with.
  QString caption;
  // The type's number as its windows and files name it: "Stampa Allegato IV", "Allegati_IV.xls".
  QString numeral;

  // A text's capacity, or a flag's 2, from the offset of the field after it.
  int capacity(const QString& control) const {
    // Finds the control by a linear scan. It subtracts the control's offset and one more byte from
    // the next field's offset, or from size for the last field. So txtNumRapporto at 0 with
    // txtData at 31 gives 30, and chkProprietario at 643 before 646 gives 2. AllegatoII's last
    // field, txtAnnotazioni at 2376, gives 2627 - 2376 - 1 = 250.
    for (qsizetype i = 0; i < fields.size(); ++i)
      if (fields[i].first == control)
        return (i + 1 < fields.size() ? fields[i + 1].second : size) - fields[i].second - 1;
    // A control name the type lacks ends the run here instead of yielding a made-up capacity.
    qFatal("no field %s", qPrintable(control));
  }
  // Returns the first matching entry's offset; an unknown name is fatal, as in capacity.
  int offset(const QString& control) const {
    for (const auto& [name, at] : fields)
      if (name == control) return at;
    qFatal("no field %s", qPrintable(control));
  }
  // Keeps record order, so "chk" yields a type's flags in the order they lie in the record; an
  // empty prefix yields every field.
  QStringList controls(const char* prefix) const {
    QStringList out;
    for (const auto& [name, at] : fields)
      if (name.startsWith(QLatin1String(prefix))) out << name;
    return out;
  }
};

// Builds one exclusive answer group from a stem. Answers("chkLocale", 3) gives chkLocaleSi,
// chkLocaleNo and chkLocaleNc, while any count other than 3 gives only the Si and No pair.
inline QStringList Answers(const QString& stem, int count) {
  QStringList out{stem + "Si", stem + "No"};
  if (count == 3) out << stem + "Nc";
  return out;
}

// The texts every report record opens with: identification, the plant's address and the
// responsible party, with their offsets.
inline QList<QPair<QString, int>> OpeningFields() {
  // Fills bytes 0 to 642 in every type. The last entry, txtProvResp at 640, has a capacity of 2
  // because both heads continue at 643.
  return {
      {"txtNumRapporto", 0}, {"txtData", 31}, {"txtPagina", 52}, {"txtPagTot", 73}, {"txtCatasto", 94},
      {"txtPotenzaMax", 145}, {"txtComuneImp", 166}, {"txtProvImp", 217}, {"txtIndirizzoImp", 220},
      {"txtNumImp", 271}, {"txtPalImp", 282}, {"txtScaImp", 293}, {"txtIntImp", 304}, {"txtCognomeResp", 315},
      {"txtNomeResp", 346}, {"txtCodFiscResp", 377}, {"txtRagioneResp", 394}, {"txtIvaResp", 515},
      {"txtIndirizzoResp", 527}, {"txtNumResp", 578}, {"txtComuneResp", 589}, {"txtProvResp", 640},
  };
}

// The head that the heat-generator and chiller records share, up to the water hardness.
inline QList<QPair<QString, int>> ReportHeadFields() {
  // Puts the four role flags and the five yes/no pairs straight after the opening at 643. The
  // first type-specific field follows txtDurezza at 1109, which leaves txtDurezza a capacity of
  // 10.
  return OpeningFields() + QList<QPair<QString, int>>{
      {"chkProprietario", 643}, {"chkOccupante", 646}, {"chkAmministratore", 649}, {"chkTerzo", 652},
      {"txtRagioneMan", 655}, {"txtIvaMan", 776}, {"txtIndirizzoMan", 788}, {"txtNumMan", 839},
      {"txtComuneMan", 850}, {"txtProvMan", 901}, {"chkConformeSi", 904}, {"chkConformeNo", 907},
      {"chkLibImpiantoSi", 910}, {"chkLibImpiantoNo", 913}, {"chkLibUsoSi", 916}, {"chkLibUsoNo", 919},
      {"chkLibCompilatoSi", 922}, {"chkLibCompilatoNo", 925}, {"chkFunzionaSi", 928}, {"chkFunzionaNo", 931},
      {"txtRaccomanda", 934}, {"txtArrivo", 965}, {"txtPartenza", 971}, {"txtTecnico", 977},
      {"txtDurezza", 1098},
  };
}

// The texts that the heat-exchanger and cogeneration records share, up to the unit's serial
// number.
inline QList<QPair<QString, int>> UnitHeadFields() {
  // Carries no flags: the maintainer texts start at 643, and the role and yes/no flags come later
  // in each type's own list at type-specific offsets. txtMatricola at 1129 runs to the first own
  // field at 1160, giving it 30.
  return OpeningFields() + QList<QPair<QString, int>>{
      {"txtRagioneMan", 643}, {"txtIvaMan", 764}, {"txtIndirizzoMan", 776}, {"txtNumMan", 827},
      {"txtComuneMan", 838}, {"txtProvMan", 889}, {"txtRaccomanda", 892}, {"txtArrivo", 923},
      {"txtPartenza", 929}, {"txtTecnico", 935}, {"txtDurezza", 1056}, {"txtFabbricante", 1067},
      {"txtModello", 1098}, {"txtMatricola", 1129},
  };
}

// The list is built once, on the first call, and every caller shares the same reference. Its order
// (II, III, IV, V) is the order of the data rows and of ReportMarkers.
inline const QList<ReportFileFormat>& ReportFormats() {
  // In each entry, firstFields holds six names for sections A to F, and the fourth is empty in
  // every type. Group lists name only controls present in that type's fields, so a test can look
  // each one up with offset.
  static const QList<ReportFileFormat> formats{
      {"AllegatoII",
       "frmAllegatoII",
       ".al2",
       2627,
       ReportHeadFields() + QList<QPair<QString, int>>{
           {"chkRiscaldaNR", 1109}, {"chkRiscaldaAS", 1112}, {"chkRiscaldaFI", 1115},
           {"chkRiscaldaAD", 1118}, {"chkRiscaldaCC", 1121}, {"chkAcsNR", 1124}, {"chkAcsAS", 1127},
           {"chkAcsFI", 1130}, {"chkAcsAD", 1133}, {"chkAcsCC", 1136}, {"chkLocaleSi", 1139}, {"chkLocaleNo", 1142},
           {"chkLocaleNc", 1145}, {"chkGeneratoriSi", 1148}, {"chkGeneratoriNo", 1151}, {"chkGeneratoriNc", 1154},
           {"chkOstruzioniSi", 1157}, {"chkOstruzioniNo", 1160}, {"chkOstruzioniNc", 1163},
           {"chkDimensioniSi", 1166}, {"chkDimensioniNo", 1169}, {"chkDimensioniNc", 1172}, {"chkFumoSi", 1175},
           {"chkFumoNo", 1178}, {"chkFumoNc", 1181}, {"chkTemperaturaSi", 1184}, {"chkTemperaturaNo", 1187},
           {"chkTemperaturaNc", 1190}, {"chkPerditeSi", 1193}, {"chkPerditeNo", 1196}, {"chkPerditeNc", 1199},
           {"chkTenutaSi", 1202}, {"chkTenutaNo", 1205}, {"chkTenutaNc", 1208}, {"txtGruppo", 1211},
           {"txtDataInst", 1242}, {"txtFabbricante", 1263}, {"txtModello", 1294}, {"txtMatricola", 1325},
           {"chkSingolo", 1356}, {"chkModulare", 1359}, {"chkTubo", 1362}, {"chkCalda", 1365},
           {"chkInvernale", 1368}, {"chkAcs", 1371}, {"txtMax", 1374}, {"txtUtile", 1385}, {"chkGPL", 1396},
           {"chkGas", 1399}, {"chkGasolio", 1402}, {"chkAltro", 1405}, {"txtAltroComb", 1408}, {"txtCanale", 1439},
           {"chkNaturale", 1450}, {"chkForzata", 1453}, {"chkComandoSi", 1456}, {"chkComandoNo", 1459},
           {"chkComandoNc", 1462}, {"chkSicurezzaSi", 1465}, {"chkSicurezzaNo", 1468}, {"chkSicurezzaNc", 1471},
           {"chkScaricoSi", 1474}, {"chkScaricoNo", 1477}, {"chkScaricoNc", 1480}, {"chkPulitoSi", 1483},
           {"chkPulitoNo", 1486}, {"chkPulitoNc", 1489}, {"chkRiflussoSi", 1492}, {"chkRiflussoNo", 1495},
           {"chkRiflussoNc", 1498}, {"chkUniSi", 1501}, {"chkUniNo", 1504}, {"chkUniNc", 1507}, {"txtFumi", 1510},
           {"txtO2", 1521}, {"txtCO2", 1532}, {"txtCorretto", 1543}, {"txtComburente", 1554},
           {"txtBacharach", 1565}, {"txtModulo", 1578}, {"txtRendComb", 1589}, {"txtRendMin", 1600},
           {"txtOsservazioni", 1611}, {"txtRaccomandazioni", 1862}, {"txtPrescrizioni", 2113},
           {"chkValvole", 2364}, {"chkIsolamento", 2367}, {"chkTrattamento", 2370}, {"chkSostituzione", 2373},
           {"txtAnnotazioni", 2376},
       },
       {"txtNumRapporto", "txtRaccomanda", "txtDurezza", "", "txtGruppo", "txtOsservazioni"},
       {
           {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"},
           Answers("chkConforme", 2), Answers("chkLibImpianto", 2), Answers("chkLibUso", 2),
           Answers("chkLibCompilato", 2), Answers("chkFunziona", 2),
           Answers("chkLocale", 3), Answers("chkGeneratori", 3), Answers("chkOstruzioni", 3),
           Answers("chkDimensioni", 3), Answers("chkFumo", 3), Answers("chkTemperatura", 3),
           Answers("chkPerdite", 3), Answers("chkTenuta", 3),
           Answers("chkComando", 3), Answers("chkSicurezza", 3), Answers("chkScarico", 3),
           Answers("chkPulito", 3), Answers("chkRiflusso", 3), Answers("chkUni", 3),
           {"chkNaturale", "chkForzata"},
       },
       "Numerazione Allegati II",
       " Velontra Pro - Allegato II",
       "II"},
      {"AllegatoIII",
       "frmAllegatoIII",
       ".al3",
       2543,
       ReportHeadFields() + QList<QPair<QString, int>>{
           {"chkLineeSi", 1109}, {"chkLineeNo", 1112}, {"chkLineeNc", 1115},
           {"chkCoibentazioniSi", 1118}, {"chkCoibentazioniNo", 1121}, {"chkCoibentazioniNc", 1124},
           {"chkRecupero", 1127}, {"chkFiamma", 1130}, {"chkCompressione", 1133}, {"chkRaffrescamento", 1136},
           {"chkRiscaldamento", 1139}, {"chkGasRefSi", 1142}, {"chkGasRefNo", 1145}, {"chkGasRefNc", 1148},
           {"chkLeakSi", 1151}, {"chkLeakNo", 1154}, {"chkLeakNc", 1157}, {"chkParametriSi", 1160},
           {"chkParametriNo", 1163}, {"chkParametriNc", 1166}, {"chkIncrostazioniSi", 1169},
           {"chkIncrostazioniNo", 1172}, {"chkIncrostazioniNc", 1175}, {"chkGradini", 1178},
           {"chkTemperature", 1181}, {"chkRete", 1184}, {"chkCanali", 1187}, {"chkTrattamentoNR", 1190},
           {"chkTrattamentoAS", 1193}, {"chkTrattamentoFI", 1196}, {"chkTrattamentoAD", 1199},
           {"chkTrattamentoCC", 1202}, {"txtFiammaComb", 1205}, {"txtPotFrigorifera", 1236}, {"txtPotTermica", 1247},
           {"txtSurriscalda", 1258}, {"txtRaffredda", 1269}, {"txtCondens", 1280}, {"txtEvapor", 1291},
           {"txtIngEst", 1302}, {"txtUscEst", 1313}, {"txtIngUte", 1324}, {"txtUscUte", 1335}, {"txtCircuito", 1346},
           {"chkLocaleSi", 1357}, {"chkLocaleNo", 1360}, {"chkLocaleNc", 1363}, {"chkOstruzioniSi", 1366},
           {"chkOstruzioniNo", 1369}, {"chkOstruzioniNc", 1372}, {"chkDimensioniSi", 1375},
           {"chkDimensioniNo", 1378}, {"chkDimensioniNc", 1381}, {"txtGruppo", 1384}, {"txtCircuiti", 1415},
           {"txtFabbricante", 1446}, {"txtModello", 1477}, {"txtMatricola", 1508}, {"txtOsservazioni", 1539},
           {"txtRaccomandazioni", 1790}, {"txtPrescrizioni", 2041}, {"txtAnnotazioni", 2292},
       },
       {"txtNumRapporto", "txtRaccomanda", "txtDurezza", "", "txtGruppo", "txtOsservazioni"},
       {
           {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"},
           Answers("chkConforme", 2), Answers("chkLibImpianto", 2), Answers("chkLibUso", 2),
           Answers("chkLibCompilato", 2), Answers("chkFunziona", 2),
           Answers("chkLocale", 3), Answers("chkDimensioni", 3), Answers("chkOstruzioni", 3),
           Answers("chkLinee", 3), Answers("chkCoibentazioni", 3),
           Answers("chkGasRef", 3), Answers("chkLeak", 3), Answers("chkParametri", 3),
           Answers("chkIncrostazioni", 3),
       },
       "Numerazione Allegati III",
       " Velontra Pro - Allegato III",
       "III"},
      {"AllegatoIV",
       "frmAllegatoIV",
       ".al4",
       2538,
       UnitHeadFields() + QList<QPair<QString, int>>{
           {"txtScambiatore", 1160}, {"txtPotTermicaNom", 1191},
           {"txtAltroAlimentazione", 1212}, {"txtAltroFluido", 1243}, {"txtEsterna", 1274}, {"txtMandataPri", 1285},
           {"txtRitornoPri", 1296}, {"txtPotTermica", 1307}, {"txtFluidoPri", 1318}, {"txtMandataSec", 1329},
           {"txtRitornoSec", 1340}, {"chkConformeSi", 1351}, {"chkConformeNo", 1354}, {"chkLibImpiantoSi", 1357},
           {"chkLibImpiantoNo", 1360}, {"chkLibUsoSi", 1363}, {"chkLibUsoNo", 1366}, {"chkLibCompilatoSi", 1369},
           {"chkLibCompilatoNo", 1372}, {"chkFunzionaSi", 1375}, {"chkFunzionaNo", 1378}, {"chkProprietario", 1381},
           {"chkOccupante", 1384}, {"chkAmministratore", 1387}, {"chkTerzo", 1390}, {"chkRiscaldaNR", 1393},
           {"chkRiscaldaAS", 1396}, {"chkRiscaldaFI", 1399}, {"chkRiscaldaAD", 1402}, {"chkRiscaldaCC", 1405},
           {"chkAcsNR", 1408}, {"chkAcsAS", 1411}, {"chkAcsFI", 1414}, {"chkAcsAD", 1417}, {"chkAcsCC", 1420},
           {"chkAcs", 1423}, {"chkValvole", 1426}, {"chkIsolamento", 1429}, {"chkTrattamento", 1432},
           {"chkSostituzione", 1435}, {"chkClimatizzazione", 1438}, {"chkCaldaAli", 1441},
           {"chkSurriscaldaAli", 1444}, {"chkVaporeAli", 1447}, {"chkAltroAli", 1450}, {"chkCaldaFlu", 1453},
           {"chkVaporeFlu", 1456}, {"chkAltroFlu", 1459}, {"chkPotenzaSi", 1462}, {"chkPotenzaNo", 1465},
           {"chkPotenzaNc", 1468}, {"chkStatoSi", 1471}, {"chkStatoNo", 1474}, {"chkStatoNc", 1477},
           {"chkDispositiviSi", 1480}, {"chkDispositiviNo", 1483}, {"chkDispositiviNc", 1486}, {"chkAssenzaSi", 1489},
           {"chkAssenzaNo", 1492}, {"chkAssenzaNc", 1495}, {"chkLuogoInstSi", 1498}, {"chkLuogoInstNo", 1501},
           {"chkLuogoInstNc", 1504}, {"chkLineeEletSi", 1507}, {"chkLineeEletNo", 1510}, {"chkLineeEletNc", 1513},
           {"chkStatoCoibSi", 1516}, {"chkStatoCoibNo", 1519}, {"chkStatoCoibNc", 1522}, {"chkAssenzePerdSi", 1525},
           {"chkAssenzePerdNo", 1528}, {"chkAssenzePerdNc", 1531}, {"txtOsservazioni", 1534},
           {"txtRaccomandazioni", 1785}, {"txtPrescrizioni", 2036}, {"txtAnnotazioni", 2287},
       },
       {"txtNumRapporto", "txtRaccomanda", "txtDurezza", "", "txtScambiatore", "txtOsservazioni"},
        {
            {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"},
            Answers("chkConforme", 2), Answers("chkLibImpianto", 2), Answers("chkLibUso", 2),
            Answers("chkLibCompilato", 2), Answers("chkFunziona", 2),
           Answers("chkLuogoInst", 3), Answers("chkLineeElet", 3), Answers("chkStatoCoib", 3),
           Answers("chkAssenzePerd", 3),
           Answers("chkPotenza", 3), Answers("chkStato", 3), Answers("chkDispositivi", 3), Answers("chkAssenza", 3),
       },
       "Numerazione Allegati IV",
       " Velontra Pro - Allegato IV",
       "IV"},
      {"AllegatoV",
       "frmAllegatoV",
       ".al5",
       2620,
       UnitHeadFields() + QList<QPair<QString, int>>{
           {"txtCogeneratore", 1160}, {"txtTipologia", 1191},
           {"txtAltroAlimentazione", 1222}, {"txtAltroFluido", 1253}, {"txtMorsElet", 1284}, {"txtAssorbita", 1295},
           {"txtMaxRecupero", 1306}, {"txtBypass", 1317}, {"txtMonossido", 1328}, {"txtTempComb", 1359},
           {"txtAcquaUsc", 1370}, {"txtAcquaIng", 1381}, {"txtMorsGene", 1392}, {"txtAcquaMotore", 1403},
           {"txtFumiValle", 1414}, {"txtFumiMonte", 1425}, {"chkConformeSi", 1436}, {"chkConformeNo", 1439},
           {"chkLibImpiantoSi", 1442}, {"chkLibImpiantoNo", 1445}, {"chkLibUsoSi", 1448}, {"chkLibUsoNo", 1451},
           {"chkLibCompilatoSi", 1454}, {"chkLibCompilatoNo", 1457}, {"chkFunzionaSi", 1460},
           {"chkFunzionaNo", 1463}, {"chkProprietario", 1466}, {"chkOccupante", 1469}, {"chkAmministratore", 1472},
           {"chkTerzo", 1475}, {"chkValvole", 1478}, {"chkIsolamento", 1481}, {"chkTrattamento", 1484},
           {"chkSostituzione", 1487}, {"chkLuogoInstSi", 1490}, {"chkLuogoInstNo", 1493}, {"chkLuogoInstNc", 1496},
           {"chkDimensioniVentSi", 1499}, {"chkDimensioniVentNo", 1502}, {"chkDimensioniVentNc", 1505},
           {"chkOstruzVentSi", 1508}, {"chkOstruzVentNo", 1511}, {"chkOstruzVentNc", 1514},
           {"chkLineeEletSi", 1517}, {"chkLineeEletNo", 1520}, {"chkLineeEletNc", 1523}, {"chkCaminoSi", 1526},
           {"chkCaminoNo", 1529}, {"chkCaminoNc", 1532}, {"chkCapsulaSi", 1535}, {"chkCapsulaNo", 1538},
           {"chkCapsulaNc", 1541}, {"chkCircuitoIdraSi", 1544}, {"chkCircuitoIdraNo", 1547},
           {"chkCircuitoIdraNc", 1550}, {"chkCircuitoOlioSi", 1553}, {"chkCircuitoOlioNo", 1556},
           {"chkCircuitoOlioNc", 1559}, {"chkAlimentaCombSi", 1562}, {"chkAlimentaCombNo", 1565},
           {"chkAlimentaCombNc", 1568}, {"chkScambioCalSi", 1571}, {"chkScambioCalNo", 1574},
           {"chkScambioCalNc", 1577}, {"chkGas", 1580}, {"chkGasolio", 1583}, {"chkGPL", 1586},
           {"chkAltroAli", 1589}, {"chkAcquaFlu", 1592}, {"chkVaporeFlu", 1595}, {"chkAltroFlu", 1598},
           {"chkTrattamentoNR", 1601}, {"chkTrattamentoAS", 1604}, {"chkTrattamentoFI", 1607},
           {"chkTrattamentoAD", 1610}, {"chkTrattamentoCC", 1613}, {"txtOsservazioni", 1616},
           {"txtRaccomandazioni", 1867}, {"txtPrescrizioni", 2118}, {"txtAnnotazioni", 2369},
       },
       {"txtNumRapporto", "txtRaccomanda", "txtDurezza", "", "txtCogeneratore", "txtOsservazioni"},
       {
           {"chkProprietario", "chkOccupante", "chkAmministratore", "chkTerzo"},
           Answers("chkConforme", 2), Answers("chkLibImpianto", 2), Answers("chkLibUso", 2),
           Answers("chkLibCompilato", 2), Answers("chkFunziona", 2),
           Answers("chkLuogoInst", 3), Answers("chkDimensioniVent", 3), Answers("chkOstruzVent", 3),
           Answers("chkLineeElet", 3), Answers("chkCamino", 3), Answers("chkCapsula", 3),
           Answers("chkCircuitoIdra", 3), Answers("chkCircuitoOlio", 3), Answers("chkAlimentaComb", 3),
           Answers("chkScambioCal", 3),
       },
       "Numerazione Allegati V",
       " Velontra Pro - Allegato V",
       "V"},
  };
  // Returned by const reference, so ReportFormat's results stay valid for the whole run.
  return formats;
}

// A linear search over the four types, comparing the marker without building a QString for each
// entry.
inline const ReportFileFormat& ReportFormat(const QString& marker) {
  for (const ReportFileFormat& f : ReportFormats())
    if (marker == QLatin1String(f.marker)) return f;
  // An unknown marker stops the run, so callers never get a dangling or default format.
  qFatal("no report type %s", qPrintable(marker));
}

// A test's data rows: one per report type, by its marker.
inline void AddReportTypes() {
  // QTest needs the column declared before any row, which is why this comes first.
  QTest::addColumn<QString>("marker");
  // Each row is named by the marker and carries the same marker as its only value.
  for (const ReportFileFormat& f : ReportFormats()) QTest::newRow(f.marker) << QString(f.marker);
}

// A row of a table that runs once per report type, named after the type and the case; the type's
// marker is its first column ("marker", added first).
inline QTestData& TypeRow(const QString& marker, const char* name) {
  // QTest::addRow formats the row name, so TypeRow("AllegatoIV", "empty") names it "AllegatoIV:
  // empty". The marker is streamed as the first value, and the caller streams any further columns
  // onto the returned row in column order.
  return QTest::addRow("%s: %s", qPrintable(marker), name) << marker;
}
// Lets a test loop over the types itself when it adds several rows per type through TypeRow.
inline QStringList ReportMarkers() {
  QStringList markers;
  for (const ReportFileFormat& f : ReportFormats()) markers << f.marker;
  return markers;
}

// The six maintainer texts, present in both field heads but at different offsets (txtRagioneMan at
// 655 in ReportHeadFields, 643 in UnitHeadFields). Go through offset rather than fixed positions.
inline const QString kMaintainerControls[] = {"txtRagioneMan", "txtIvaMan", "txtIndirizzoMan",
                                              "txtNumMan",     "txtComuneMan", "txtProvMan"};

// A record as Save writes it with only these texts filled: the ticked flags "Sì", every other flag
// "No", every other text empty. Texts are Latin-1 here, which Windows-1252 agrees with.
inline QByteArray ReportRecordBytes(const ReportFileFormat& format, const QList<QPair<QString, QString>>& texts,
                                    const QStringList& ticked = {}) {
  // Collects offset and content pairs, walking the format's fields in record order.
  QList<QPair<int, QByteArray>> bytes;
  for (const auto& [name, at] : format.fields) {
    // Every flag gets two bytes, S followed by 0xEC for ticked or "No" otherwise, which exactly
    // fills a flag's capacity of 2.
    if (name.startsWith("chk")) bytes.append({at, ticked.contains(name) ? QByteArray("S\xEC") : QByteArray("No")});
    // Only names found in format.fields are written, so a text given for a control the type lacks
    // is silently dropped. QString::toLatin1 turns characters outside Latin-1 into "?".
    for (const auto& [control, text] : texts)
      if (control == name) bytes.append({at, text.toLatin1()});
  }
  // RecordBytes lays the pairs out in a record of format.size bytes; offsets no pair covers are
  // left to it.
  return RecordBytes(format.size, bytes);
}

// The archive of the year 2014 of a type, as the work-sheet menu names it.
inline QString ArchiveName(const ReportFileFormat& f) { return QStringLiteral("2014") + QLatin1String(f.extension); }

// Fatal on an unknown marker through ReportFormat; otherwise it returns whatever WindowSet::find
// gives for the window name.
inline QWidget* ReportWindow(const QString& marker) { return WindowSet::find(ReportFormat(marker).window); }

// The editor of a type on the archive of 2014, shown and active, as the work-sheet menu leaves it.
inline QWidget* OpenReport(TestEnv& env, const QString& marker) {
  // The path is set on lblFile before the window is shown, so it is already in place when
  // ShowActive runs.
  QWidget* w = ReportWindow(marker);
  // env.path resolves the archive name inside the test environment, such as "2014.al4" for
  // AllegatoIV.
  Control<QLabel>(w, "lblFile")->setText(env.path(ArchiveName(ReportFormat(marker))));
  // The window is shown and made active before its state and size are adjusted.
  ShowActive(w);
  // The headless screen is 800 x 600; the editor is made for 1024 x 768 and more.
  w->showNormal();
  // Gives the editor a size close to the one it is laid out for, larger than the headless screen.
  w->resize(1016, 713);
  // Lets the show and resize events be handled before the caller touches the controls.
  QApplication::processEvents();
  return w;
}

// Looks the box up by its object name through Control and reports its checked state.
inline bool Ticked(QWidget* window, const QString& box) { return Control<QCheckBox>(window, box)->isChecked(); }

// Decoded from UTF-8 because the literal holds the accented letters "è".
inline const QString kUnexpected =
    QString::fromUtf8("Attenzione: si è verificato un errore imprevisto e l'operazione non è stata completata.");
