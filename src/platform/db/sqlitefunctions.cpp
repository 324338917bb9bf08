#include "platform/db/sqlitefunctions.h"

#include "platform/db/money.h"
#include "platform/db/textsearch.h"

#include <QChar>
#include <QString>

#include <sqlite3.h>

#include <string>

namespace kuvo::db {
namespace {

// No exception may cross into SQLite: every function reports errors through the context.

void roundEven(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    int decimals = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    try {
        Money m;
        switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER: m = Money::fromInt(sqlite3_value_int64(argv[0])); break;
        case SQLITE_FLOAT: m = Money::fromDouble(sqlite3_value_double(argv[0])); break;
        default: {
            const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
            auto parsed = Money::parse(QString::fromUtf8(t ? t : ""));
            if (!parsed) {
                sqlite3_result_error(ctx, "ROUND_EVEN: not a number", -1);
                return;
            }
            m = *parsed;
        }
        }
        sqlite3_result_double(ctx, m.rounded(decimals).toDouble());
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

template <bool Upper>
void changeCase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *t = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int n = sqlite3_value_bytes(argv[0]);
    // One code point to one code point, like the database server's character functions.
    const QString text = QString::fromUtf8(t, n);
    const QByteArray out = (Upper ? upperAsDatabase(text) : lowerAsDatabase(text)).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

bool likeMatch(const char32_t *p, const char32_t *pe, const char32_t *s, const char32_t *se, char32_t esc)
{
    while (p < pe) {
        char32_t c = *p;
        if (c == esc && esc) {
            ++p;
            if (p >= pe)
                return false; // a lone escape at the end matches nothing
            if (s >= se || *s != *p)
                return false;
            ++p;
            ++s;
        } else if (c == U'%') {
            while (p < pe && *p == U'%')
                ++p;
            if (p == pe)
                return true;
            for (const char32_t *t = s; t <= se; ++t)
                if (likeMatch(p, pe, t, se, esc))
                    return true;
            return false;
        } else if (c == U'_') {
            if (s >= se)
                return false;
            ++p;
            ++s;
        } else {
            if (s >= se || *s != c)
                return false;
            ++p;
            ++s;
        }
    }
    return s == se;
}

void like(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQLite calls like(pattern, text [, escape]).
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    char32_t esc = U'\\';
    if (argc == 3) {
        const auto *e = reinterpret_cast<const char *>(sqlite3_value_text(argv[2]));
        const std::u32string es = QString::fromUtf8(e ? e : "").toStdU32String();
        if (es.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = es[0];
    }
    const auto *pt = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const std::u32string pat = QString::fromUtf8(pt, sqlite3_value_bytes(argv[0])).toStdU32String();
    const auto *tt = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    const std::u32string txt = QString::fromUtf8(tt, sqlite3_value_bytes(argv[1])).toStdU32String();
    sqlite3_result_int(ctx, likeMatch(pat.data(), pat.data() + pat.size(), txt.data(), txt.data() + txt.size(), esc));
}

} // namespace

void registerSqliteFunctions(sqlite3 *h)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(h, "ROUND_EVEN", 2, flags, nullptr, roundEven, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "ROUND_EVEN", 1, flags, nullptr, roundEven, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "UPPER", 1, flags, nullptr, changeCase<true>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "LOWER", 1, flags, nullptr, changeCase<false>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "LIKE", 2, flags, nullptr, like, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "LIKE", 3, flags, nullptr, like, nullptr, nullptr, nullptr);
}

} // namespace kuvo::db
