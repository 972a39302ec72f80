#pragma once
// The record of the yearly quote, receipt and invoice archives: 4,836 bytes, 215 texts and 31
// Sì/No flags. The thirty rows are stored column by column: the thirty quantities, then the
// thirty codes, and so on. Every field shows in the control named after it (txtQuant07,
// chkEs07, the amount label txtImporto07), but the plant summary, which the card keeps in the
// hidden labels memImpianto to memPotenzaMax.
#include <QString>
#include <array>
#include <cstddef>

#include "common/RecordBlocks.h"
#include "common/RecordLayout.h"

inline constexpr int kDocumentRows = 30;

// The names of one column of rows: the stem and the row's two digits, "Quant01" to "Quant30".
template <std::size_t N>
struct RowFieldNames {
  char names[kDocumentRows][N + 2] = {};
  constexpr explicit RowFieldNames(const char (&stem)[N]) {
    for (int r = 0; r < kDocumentRows; ++r) {
      for (std::size_t i = 0; i + 1 < N; ++i) names[r][i] = stem[i];
      names[r][N - 1] = char('0' + (r + 1) / 10);
      names[r][N] = char('0' + (r + 1) % 10);
    }
  }
};

namespace DocumentRecordNames {
inline constexpr RowFieldNames kQuant("Quant");
inline constexpr RowFieldNames kCodice("Codice");
inline constexpr RowFieldNames kDesc("Desc");
inline constexpr RowFieldNames kPrezzo("Prezzo");
inline constexpr RowFieldNames kPercSconto("PercSconto");
inline constexpr RowFieldNames kImporto("Importo");
inline constexpr RowFieldNames kEs("Es");
}  // namespace DocumentRecordNames

namespace DocumentRecordTables {
inline constexpr RecordField kHead[] = {
    TextField("NumFatt", 30),     TextField("Data", 20),         TextField("Ditta", 50),
    TextField("ViaDitta", 50),    TextField("CapDitta", 12),     TextField("CittaDitta", 50),
    TextField("ProvDitta", 2),    TextField("IvaDitta", 30),     TextField("CodFiscDitta", 30),
    TextField("Libero01", 50),    TextField("Libero02", 50),     TextField("Cliente", 50),
    TextField("ViaCliente", 50),  TextField("CapCliente", 12),   TextField("CittaCliente", 50),
    TextField("ProvCliente", 2),  TextField("IvaCliente", 30),   TextField("CodFiscCliente", 30),
    TextField("Riferimenti", 50), TextField("Pagamento", 50),    TextField("Banca", 50),
    TextField("Iban", 50),        BlockField("PlantSummaryBlock", kPlantSummaryBlock),
};
inline constexpr RecordField kTail[] = {
    TextField("TotImponibile", 10), TextField("PercIva", 10),    TextField("TotImposta", 10),
    TextField("TotIva", 10),        TextField("TotEsente", 10),  TextField("TotFattura", 10),
    TextField("Note", 250),         FlagField("Saldata"),
};

constexpr auto MakeDocumentRecord() {
  namespace N = DocumentRecordNames;
  std::array<RecordField, std::size(kHead) + 7 * kDocumentRows + std::size(kTail)> table{};
  std::size_t at = 0;
  for (const RecordField& f : kHead) table[at++] = f;
  // A column of the rows; a capacity of 0 is a column of flags.
  const auto column = [&](const auto& names, int capacity) {
    for (int r = 0; r < kDocumentRows; ++r)
      table[at++] = capacity > 0 ? TextField(names.names[r], capacity) : FlagField(names.names[r]);
  };
  column(N::kQuant, 6);
  column(N::kCodice, 20);
  column(N::kDesc, 55);
  column(N::kPrezzo, 10);
  column(N::kPercSconto, 6);
  column(N::kImporto, 10);
  column(N::kEs, 0);
  for (const RecordField& f : kTail) table[at++] = f;
  return table;
}
}  // namespace DocumentRecordTables

inline constexpr auto kDocumentRecord = DocumentRecordTables::MakeDocumentRecord();

static_assert(LayoutSize(kDocumentRecord) == 4836);
static_assert(OffsetOf(kDocumentRecord, "PlantSummaryBlock") == 820);
static_assert(OffsetOf(kDocumentRecord, "Quant01") == 1036 && OffsetOf(kDocumentRecord, "Quant30") == 1239);
static_assert(OffsetOf(kDocumentRecord, "Codice01") == 1246 && OffsetOf(kDocumentRecord, "Desc01") == 1876);
static_assert(OffsetOf(kDocumentRecord, "Prezzo01") == 3556 && OffsetOf(kDocumentRecord, "PercSconto01") == 3886);
static_assert(OffsetOf(kDocumentRecord, "Importo01") == 4096 && OffsetOf(kDocumentRecord, "Es30") == 4513);
static_assert(OffsetOf(kDocumentRecord, "TotImponibile") == 4516 && OffsetOf(kDocumentRecord, "Saldata") == 4833);

// The control of a field: the plant summary's hidden labels; the empty text for the usual name.
QString DocumentControlOf(const QString& field);

// The two digits of row r (1 to 30), as the controls and fields carry them.
QString RowSuffix(int row);
