#pragma once
// Article records for the tests, built byte by byte from the file format (independent of the
// program's tables), and the editor opened and active.
#include <QByteArray>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>
#include <initializer_list>
#include <memory>

#include "tests/support/TestEnv.h"
#include "warehouse/TfrmMagazzino.h"

inline constexpr int kArticleSize = 4950;

// Every field of the record: its offset, its capacity and the control that shows it.
struct ArticlePlace {
  const char* field;
  int offset;
  int capacity;
  const char* control;
};
inline constexpr ArticlePlace kArticlePlaces[] = {
    {"Codice", 0, 30, "txtCodice"},
    {"Tipologia", 31, 250, "txtTipologia"},
    {"Marca", 282, 250, "txtMarca"},
    {"Modello", 533, 250, "txtModello"},
    {"Accessori", 784, 250, "txtAccessori"},
    {"Descrizione", 1035, 250, "txtDescrizione"},
    {"Fornitore", 1286, 250, "txtFornitore"},
    {"Recapiti", 1537, 250, "txtRecapiti"},
    {"Data", 1788, 50, "txtData"},
    {"Costo", 1839, 15, "txtCosto"},
    {"Valore", 1855, 15, "txtValore"},
    {"Documento", 1871, 250, "txtDocumento"},
    {"Ordine", 2122, 250, "txtOrdine"},
    {"Prezzo", 2373, 15, "txtPrezzo"},
    {"PercIva", 2389, 2, "txtPercIva"},
    {"Prezzo_con_Iva", 2392, 15, "txtPrezzo_con_Iva"},
    {"Collocazione", 2408, 250, "txtCollocazione"},
    {"Giacenza", 2659, 15, "txtGiacenza"},
    {"Sottoscorta", 2675, 15, "txtSottoscorta"},
    {"Note", 2691, 250, "txtNote"},
    {"File01", 2942, 250, "lblFile01"},
    {"File02", 3193, 250, "lblFile02"},
    {"File03", 3444, 250, "lblFile03"},
    {"Desc01", 3695, 250, "lblDesc01"},
    {"Desc02", 3946, 250, "lblDesc02"},
    {"Desc03", 4197, 250, "lblDesc03"},
    {"Cartella", 4448, 250, "lblCartella"},
    {"CartellaDesc", 4699, 250, "lblCartellaDesc"},
};

inline int ArticleOffset(const char* field) {
  for (const ArticlePlace& p : kArticlePlaces)
    if (qstrcmp(p.field, field) == 0) return p.offset;
  throw std::logic_error(field);
}

// A record with these fields (Windows-1252 bytes), every other byte zero.
using ArticleValues = QList<QPair<const char*, QByteArray>>;
inline QByteArray ArticleBytes(const ArticleValues& fields) {
  QByteArray r(kArticleSize, '\0');
  for (const auto& [field, text] : fields) {
    const int offset = ArticleOffset(field);
    r[offset] = char(text.size());
    r.replace(offset + 1, text.size(), text);
  }
  return r;
}

// A text field of the article stored at `position` (from 1).
inline QByteArray StoredArticleText(const QByteArray& file, int position, const char* field) {
  const QByteArray r = file.mid((position - 1) * kArticleSize, kArticleSize);
  const int offset = ArticleOffset(field);
  return r.mid(offset + 1, quint8(r[offset]));
}

inline QByteArray ArticleArchive(std::initializer_list<ArticleValues> cards) {
  QByteArray bytes;
  for (const ArticleValues& c : cards) bytes += ArticleBytes(c);
  return bytes;
}

// An article as the editor saves one: the number fields filled.
inline ArticleValues Article(const QByteArray& code, ArticleValues more = {}) {
  ArticleValues v{{"Codice", code},     {"Costo", "0,00"},          {"Valore", "0,00"},   {"Prezzo", "0,00"},
                  {"PercIva", "0"},     {"Prezzo_con_Iva", "0,00"}, {"Giacenza", "0"},    {"Sottoscorta", "0"}};
  for (const auto& [field, text] : more) {
    bool replaced = false;
    for (auto& [f, t] : v)
      if (qstrcmp(f, field) == 0) t = text, replaced = true;
    if (!replaced) v.append({field, text});
  }
  return v;
}

// The blank card that Delete writes.
inline QByteArray BlankArticleBytes() {
  return ArticleBytes(Article("SCHEDA VUOTA", {{"Note", "Scheda disponibile per registrare nuovi dati."}}));
}

// A case's environment with the persistent windows created and the article editor shown and
// active, so that its fields get their focus events.
inline std::unique_ptr<TestEnv> OpenArticleEditor() {
  auto env = std::make_unique<TestEnv>();
  env->createWindows();
  ShowActive(frmMagazzino);
  return env;
}

inline QLineEdit* ArticleBox(const char* name) { return frmMagazzino->control<QLineEdit>(QString::fromLatin1(name)); }
