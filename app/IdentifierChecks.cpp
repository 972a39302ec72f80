/*
 * Validates Italian fiscal codes and VAT numbers, card numbers and IBANs by recomputing their
 * check characters. It also names a VAT office or card network from small static tables. The
 * functions share no state; each works only on the text it is given. The IBAN check avoids a huge
 * number by folding its digit string into a remainder nine digits at a time.
 */
#include "app/IdentifierChecks.h"

#include <array>
#include <optional>

#include "common/TextRoutines.h"

namespace {
// Values of the characters "0" to "Z" in the fiscal code's check. The seven signs between "9"
// and "A" count 0 in both tables.
constexpr int kFirstCoded = '0';
constexpr int kLastCoded = 'Z';
// Indexed by the character minus kFirstCoded, so '0' is entry 0 and 'A' entry 17.
constexpr std::array<int, kLastCoded - kFirstCoded + 1> kEvenValues{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                                      // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                               // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};  // A-Z
// Used for even indexes, which are the odd positions counted from 1; indexed like kEvenValues.
constexpr std::array<int, kLastCoded - kFirstCoded + 1> kOddValues{
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                                 // 0-9
    0, 0, 0, 0, 0, 0, 0,                                                               // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};  // A-Z

struct VatOffice {
  const char* code;
  const char* name;
};
// Codes 103 to 119 have no name.
constexpr VatOffice kVatOffices[] = {
    {"001", "Torino"},          {"002", "Vercelli"},         {"003", "Novara"},
    {"004", "Cuneo"},           {"005", "Asti"},             {"006", "Alessandria"},
    {"007", "Aosta"},           {"008", "Imperia"},          {"009", "Savona"},
    {"010", "Genova 1"},        {"011", "La Spezia"},        {"012", "Varese"},
    {"013", "Como"},            {"014", "Sondrio"},          {"015", "Milano 1"},
    {"016", "Bergamo"},         {"017", "Brescia 1"},        {"018", "Pavia"},
    {"019", "Cremona"},         {"020", "Mantova"},          {"021", "Bolzano"},
    {"022", "Trento"},          {"023", "Verona"},           {"024", "Vicenza"},
    {"025", "Belluno"},         {"026", "Treviso"},          {"027", "Venezia"},
    {"028", "Padova"},          {"029", "Rovigo"},           {"030", "Udine"},
    {"031", "Gorizia"},         {"032", "Trieste"},          {"033", "Piacenza"},
    {"034", "Parma"},           {"035", "Reggio Emilia"},    {"036", "Modena"},
    {"037", "Bologna 1"},       {"038", "Ferrara"},          {"039", "Ravenna"},
    {"040", "Forlì"},           {"041", "Pesaro"},           {"042", "Ancona"},
    {"043", "Macerata"},        {"044", "Ascoli Piceno"},    {"045", "Massa Carrara"},
    {"046", "Lucca"},           {"047", "Pistoia"},          {"048", "Firenze 1"},
    {"049", "Livorno"},         {"050", "Pisa"},             {"051", "Arezzo"},
    {"052", "Siena"},           {"053", "Grosseto"},         {"054", "Perugia"},
    {"055", "Terni"},           {"056", "Viterbo"},          {"057", "Rieti"},
    {"058", "Roma 1"},          {"059", "Latina"},           {"060", "Frosinone"},
    {"061", "Caserta"},         {"062", "Benevento"},        {"063", "Napoli 1"},
    {"064", "Avellino"},        {"065", "Salerno"},          {"066", "Aquila"},
    {"067", "Teramo"},          {"068", "Pescara"},          {"069", "Chieti"},
    {"070", "Campobasso"},      {"071", "Foggia"},           {"072", "Bari"},
    {"073", "Taranto"},         {"074", "Brindisi"},         {"075", "Lecce"},
    {"076", "Potenza"},         {"077", "Matera"},           {"078", "Cosenza"},
    {"079", "Catanzaro"},       {"080", "Reggio Calabria"},  {"081", "Trapani"},
    {"082", "Palermo"},         {"083", "Messina"},          {"084", "Agrigento"},
    {"085", "Caltanissetta"},   {"086", "Enna"},             {"087", "Catania"},
    {"088", "Ragusa"},          {"089", "Siracusa"},         {"090", "Sassari"},
    {"091", "Nuoro"},           {"092", "Cagliari"},         {"093", "Pordenone"},
    {"094", "Isernia"},         {"095", "Oristano"},         {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"}, {"098", "Brescia 2"},      {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},          {"101", "Bologna 2"},        {"102", "Napoli 2"},
    {"120", "Bologna 2"},       {"121", "Napoli 2"},
};

struct CardNetwork {
  int kind;
  const char* prefix;  // the first two characters of the number, or nullptr for any
  const char* name;
};
// Searched in order. Kinds 2 to 4 each have one entry with no prefix, so any number of that kind
// matches; kind 1 needs one of its two-character prefixes.
constexpr CardNetwork kCardNetworks[] = {
    {1, "30", "Diner's Club / Carte Blanche"},
    {1, "36", "Diner's Club / Carte Blanche"},
    {1, "38", "Diner's Club / Carte Blanche"},
    {1, "34", "American Express"},
    {1, "37", "American Express"},
    {1, "31", "JCB"},
    {1, "33", "JCB"},
    {1, "35", "JCB"},
    {2, nullptr, "Visa"},
    {3, nullptr, "MasterCard"},
    {4, nullptr, "Discover"},
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
int digitValue(QChar c) { return c.unicode() - u'0'; }

// The check digit that makes a weighted sum a multiple of 10.
int tensComplement(int sum) { return sum % 10 == 0 ? 0 : 10 - sum % 10; }

// A doubled digit counts the sum of its two digits.
int doubledDigit(int digit) { return digit * 2 > 9 ? digit * 2 - 9 : digit * 2; }

// A chunk of the IBAN's digit string as a whole number: decimal digits and nothing else, so no
// sign, blank or radix prefix is ever read as part of a number.
std::optional<long long> chunkValue(const QString& chunk) {
  // An empty chunk is refused, so IbanRemainder on an empty text returns 0.
  if (chunk.isEmpty()) return std::nullopt;
  long long value = 0;
  for (QChar c : chunk) {
    if (!isDigit(c)) return std::nullopt;
    // Callers in this file pass at most nine digits, so the value stays below 10^9.
    value = value * 10 + digitValue(c);
  }
  return value;
}
}  // namespace

bool IsValidFiscalCode(const QString& code) {
  // Checked first, so indexes 0 to 15 below are always in range.
  if (code.size() != 16) return false;
  int sum = 0;
  for (int i = 0; i < 15; ++i) {
    const char16_t c = code[i].unicode();
    // Lowercase letters lie above 'Z' and are refused; the code must arrive in capitals.
    if (c < kFirstCoded || c > kLastCoded) return false;
    // Positions count from 1: index 0 is the first odd position.
    sum += (i % 2 == 0 ? kOddValues : kEvenValues)[c - kFirstCoded];
  }
  // The sum modulo 26 picks the letter: a sum of 53 gives 1, so the last character must be B.
  return code[15] == QChar(u'A' + sum % 26);
}

bool IsValidVatNumber(const QString& number) {
  if (number.size() != 11) return false;
  // All eleven characters must be digits before digitValue is used, so every value below stays
  // within 0 to 9.
  for (QChar c : number)
    if (!isDigit(c)) return false;
  int sum = 0;
  for (int i = 0; i < 10; ++i) {
    const int d = digitValue(number[i]);
    // Even indexes count as they are; odd indexes are doubled and reduced. A 7 at index 1 adds 14
    // - 9 = 5.
    sum += i % 2 == 0 ? d : doubledDigit(d);
  }
  return digitValue(number[10]) == tensComplement(sum);
}

QString VatOfficeName(const QString& code) {
  for (const VatOffice& office : kVatOffices)
    if (code == QLatin1String(office.code)) return QString::fromUtf8(office.name);
  return {};
}

int CardNumberKind(const QString& number) {
  QString digits;
  // Only the first 20 characters are read, and non-digits among them are dropped, so blanks or
  // dashes between groups are ignored.
  for (QChar c : LeftChars(number, 20))
    if (isDigit(c)) digits += c;
  const qsizetype n = digits.size();
  if (n == 0) return 0;
  // From the last digit but one leftwards, every second digit is doubled, that one included.
  int sum = 0;
  // For 79927398713, the ten digits before the final 3 sum to 67. tensComplement(67) is 3, so the
  // number passes.
  for (qsizetype i = n - 2, k = 0; i >= 0; --i, ++k) {
    const int d = digitValue(digits[i]);
    sum += k % 2 == 0 ? doubledDigit(d) : d;
  }
  if (digitValue(digits[n - 1]) != tensComplement(sum)) return 0;
  // A number starting with 4 gives kind 2 and one starting with 3 gives kind 1. A first digit of 0
  // or 1 gives a negative kind, which no table entry has.
  return digitValue(digits[0]) - 2;
}

QString CardNetworkName(int kind, const QString& trimmedNumber) {
  // The prefix is the first two characters as typed, not the digits CardNumberKind kept, so a
  // separator among them matches no kind-1 entry.
  const QString prefix = LeftChars(trimmedNumber, 2);
  for (const CardNetwork& network : kCardNetworks)
    if (network.kind == kind && (!network.prefix || prefix == QLatin1String(network.prefix)))
      return QString::fromUtf8(network.name);
  return {};
}

QString IbanLettersToDigits(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    if (c >= u'A' && c <= u'Z')
      out += QString::number(c.unicode() - u'A' + 10);
    else
      out += c;
  }
  return out;
}

int IbanRemainder(const QString& text) {
  QString iban = UpperAZ(text);
  // Only the first occurrence of the word IBAN is removed, wherever it stands, so a text beginning
  // with it is read from the country code.
  const qsizetype marker = iban.indexOf(QLatin1String("IBAN"));
  if (marker >= 0) iban.remove(marker, 4);
  // The first four characters move to the end before the letters are converted.
  iban = iban.mid(4) + iban.left(4);
  const QString digits = IbanLettersToDigits(iban);
  // Chunks of at most nine digits: the remainder so far, then as many new digits as fit.
  qsizetype used = qMin<qsizetype>(9, digits.size());
  std::optional<long long> value = chunkValue(digits.left(used));
  if (!value) return 0;
  long long remainder = *value % 97;
  while (used < digits.size()) {
    const QString r = QString::number(remainder);
    // The remainder, below 97 and so at most two digits, goes in front of new digits to make up
    // nine. A remainder of 45 takes seven fresh digits.
    const qsizetype take = qMin<qsizetype>(9 - r.size(), digits.size() - used);
    const QString fresh = digits.mid(used, take);
    // The fresh digits are checked on their own: the remainder before them is ours.
    if (!chunkValue(fresh)) return 0;
    value = chunkValue(r + fresh);
    remainder = *value % 97;
    used += take;
  }
  // Always below 97, so the cast to int loses nothing.
  return int(remainder);
}

bool IsValidIban(const QString& text) {
  QString packed = text;
  // Only plain blanks are removed. Any other separator reaches chunkValue as a non-digit and makes
  // the remainder 0, which never equals 1.
  packed.remove(u' ');
  return IbanRemainder(packed) == 1;
}
