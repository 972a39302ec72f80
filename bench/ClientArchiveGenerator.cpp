/*
 * Writes a synthetic client archive of count fixed-layout records, drawn from a Mersenne Twister
 * seeded with seed, so a given seed and count always draw the same sequence. Each record gets a
 * surname, a name, a street and a town whose province and postcode come with it. Role and contact
 * flags are set at random, and each optional field is filled or left empty by its own draw.
 * Phones, fiscal code, card, VAT number, IBAN and plant identifiers are random digits in fixed
 * shapes. A failed open, write or flush throws std::runtime_error.
 */
#include "bench/ClientArchiveGenerator.h"

#include <QFile>
#include <random>
#include <stdexcept>

#include "clients/ClientRecord.h"

namespace {
const char* const kSurnames[] = {"Rossi",   "Russo",    "Ferrari", "Esposito", "Bianchi",  "Romano",   "Colombo",
                                 "Ricci",   "Marino",   "Greco",   "Bruno",    "Gallo",    "Conti",    "De Luca",
                                 "Mancini", "Costa",    "Giordano", "Rizzo",   "Lombardi", "Moretti",  "Barbieri",
                                 "Fontana", "Santoro",  "Mariani", "Rinaldi",  "Caruso",   "Ferrara",  "Galli",
                                 "Martini", "Leone",    "Longo",   "Gentile",  "Martinelli", "Vitale", "Lombardo",
                                 "Serra",   "Coppola",  "De Santis", "D'Angelo", "Marchetti"};
const char* const kNames[] = {"Mario",  "Luca",    "Giuseppe", "Francesca", "Anna",     "Giovanni", "Paola",
                              "Marco",  "Laura",   "Andrea",   "Alessandra", "Roberto", "Chiara",   "Stefano",
                              "Elena",  "Antonio", "Silvia",   "Paolo",     "Federica", "Davide",   "Nicolò",
                              "Matteo", "Sara",    "Lorenzo",  "Giulia",    "Simone",   "Valentina", "Fabio"};
const char* const kStreets[] = {"Via Roma",          "Via Garibaldi",       "Corso Vittorio Emanuele II",
                                "Via Mazzini",       "Piazza della Libertà", "Via Cavour",
                                "Via Dante Alighieri", "Viale dei Mille",   "Via XX Settembre",
                                "Via Giuseppe Verdi", "Via San Francesco d'Assisi", "Largo Augusto",
                                "Via delle Rimembranze", "Via Nazionale",   "Corso Italia"};
// Keeps name, province and postcode together, so a record's three town fields always agree.
struct Town {
  const char* name;
  const char* prov;
  const char* cap;
};
const Town kTowns[] = {{"Milano", "MI", "20121"},   {"Roma", "RM", "00184"},    {"Torino", "TO", "10121"},
                       {"Bologna", "BO", "40121"},  {"Firenze", "FI", "50122"}, {"Forlì", "FC", "47121"},
                       {"Bergamo", "BG", "24121"},  {"Monza", "MB", "20900"},   {"Sesto San Giovanni", "MI", "20099"},
                       {"Reggio nell'Emilia", "RE", "42121"}, {"Verona", "VR", "37121"}, {"Padova", "PD", "35121"},
                       {"Brescia", "BS", "25121"},  {"Cantù", "CO", "22063"},   {"Rho", "MI", "20017"}};
const char* const kPlants[] = {"Gruppi termici o caldaie", "Bruciatori", "Macchine frigorifere / Pompe di calore",
                               "Scambiatori di calore", "Cogeneratori / Trigeneratori"};
const char* const kMakers[] = {"Vaillant", "Riello", "Baxi", "Immergas", "Ariston", "Viessmann", "Ferroli", "Daikin"};
const char* const kModels[] = {"ecoTEC plus", "Family Condens", "Luna Duo-tec", "Victrix Tera", "Clas One",
                               "Vitodens 100", "Bluehelix", "Altherma 3"};
const char* const kNotes[] = {"Preferisce essere contattato al mattino.", "Cliente dal 2015.",
                              "Chiedere dell'amministratore.", "Citofono non funzionante, chiamare prima.",
                              "Contratto di manutenzione annuale.", "Pagamento con bonifico."};
const char* const kQuestions[] = {"Preventivo sostituzione caldaia da inviare.", "Verificare perdita al raccordo.",
                                  "Attende il libretto aggiornato."};
}  // namespace

void GenerateClientArchive(const QString& path, int count, unsigned seed) {
  std::mt19937 rng(seed);
  auto pick = [&](const auto& list) { return list[rng() % std::size(list)]; };
  // Two draws out of three fill the field.
  auto filled = [&] { return rng() % 3 != 0; };  // about a third of the optional fields stay empty
  // n random decimal digits, one draw each, kept as text so leading zeros survive: digits(3) may
  // give "047".
  auto digits = [&](int n) {
    QString s;
    for (int i = 0; i < n; ++i) s += QChar(u'0' + int(rng() % 10));
    return s;
  };
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the archive");
  const RecordLayout& layout = RecordLayout::of(kClientRecord);
  for (int i = 0; i < count; ++i) {
    Record r(layout);
    const QString surname = QString::fromUtf8(pick(kSurnames));
    const QString name = QString::fromUtf8(pick(kNames));
    // A reference into the constant table, so the three town strings are read from there.
    const Town& town = pick(kTowns);
    r.setText("Cognome", surname);
    r.setText("Nome", name);
    if (rng() % 5 == 0) r.setText("Ragione", surname + QStringLiteral(" Impianti S.r.l."));
    r.setText("Indirizzo", QString::fromUtf8(pick(kStreets)));
    if (filled()) r.setText("Num", QString::number(1 + rng() % 180));
    r.setText("Comune", QString::fromUtf8(town.name));
    r.setText("Prov", QString::fromLatin1(town.prov));
    r.setText("Cap", QString::fromLatin1(town.cap));
    // Each of the four roles is set independently with chance one in four, so a client may have
    // several roles or none.
    for (const char* role : {"Proprietario", "Occupante", "Amministratore", "Terzo"}) r.setFlag(role, rng() % 4 == 0);
    // Shape "0", two digits, a space, seven digits, for example "012 3456789". The other phone
    // fields differ only in prefix and length.
    if (filled()) r.setText("TelCasa", QStringLiteral("0%1 %2").arg(digits(2), digits(7)));
    if (filled()) r.setText("TelUff", QStringLiteral("0%1 %2").arg(digits(2), digits(6)));
    if (filled()) r.setText("TelCel", QStringLiteral("3%1 %2").arg(digits(2), digits(7)));
    if (rng() % 3 == 0) r.setText("Fax", QStringLiteral("0%1 %2").arg(digits(2), digits(7)));
    if (filled()) r.setText("Email", name.toLower() + u'.' + QString(surname).remove(u' ').remove(u'\'').toLower() +
                                         QStringLiteral("@example.it"));
    if (filled()) r.setText("Recapito", QStringLiteral("3%1 %2").arg(digits(2), digits(7)));
    // Three letters of surname, three of name, two digits, "A01F", three digits and "X": Rossi
    // Anna gives, for example, ROSANN12A01F345X.
    if (filled()) r.setText("CodFisc", surname.left(3).toUpper() + name.left(3).toUpper() + digits(2) +
                                           QStringLiteral("A01F") + digits(3) + QStringLiteral("X"));
    // Card number and expiry go together, in about one client out of four. The expiry month is 01
    // to 12 and the year 26 to 31.
    if (rng() % 4 == 0) {
      r.setText("Carta", digits(16));
      r.setText("ScadeCarta", QStringLiteral("%1/%2").arg(1 + rng() % 12, 2, 10, QChar(u'0')).arg(26 + rng() % 6));
    }
    if (rng() % 3 == 0) r.setText("PartitaIva", digits(11));
    if (rng() % 3 == 0) r.setText("Iban", QStringLiteral("IT") + digits(2) + QStringLiteral("X") + digits(22));
    // The plant fields are filled all together or not at all.
    if (filled()) {
      r.setText("Impianto", QString::fromUtf8(pick(kPlants)));
      r.setText("Catasto", QStringLiteral("CIT") + digits(8));
      r.setText("Matricola", digits(10));
      r.setText("Fabbricante", QString::fromUtf8(pick(kMakers)));
      r.setText("Modello", QString::fromUtf8(pick(kModels)));
      // Power from 18,0 to 57,9, written with a decimal comma.
      r.setText("PotenzaMax", QStringLiteral("%1,%2").arg(18 + rng() % 40).arg(rng() % 10));
    }
    if (rng() % 4 == 0) r.setText("Questioni", QString::fromUtf8(pick(kQuestions)));
    if (filled()) r.setText("Note", QString::fromUtf8(pick(kNotes)));
    r.setFlag("Ricontatta", rng() % 10 == 0);
    r.setFlag("Pubblicita", rng() % 2 == 0);
    // The whole record must be written, or generation stops with an exception.
    if (file.write(r.bytes()) != r.bytes().size()) throw std::runtime_error("cannot write the archive");
  }
  // A failed flush also throws, so a returned call means the data reached the file.
  if (!file.flush()) throw std::runtime_error("cannot write the archive");
}
