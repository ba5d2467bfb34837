// Reads questions/bank.json, and questions/bank.en.json over it, with the
// program's own bank reader, which checks every record and that the English
// bank agrees with the Portuguese one, and writes the records out as C++ data
// (CompiledBank), so that the program starts with its questions in memory
// instead of parsing them. A bank with a fault stops the build with the
// reader's message.
//
// Usage: compile_bank <bank.json> <bank.en.json> <output.cpp>
#include "questions/BankReader.h"

#include <QFile>
#include <QMetaEnum>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// A C++ string literal of `text` that any compiler reads alike: ASCII only,
// everything else as universal character names.
QString literal(const QString &text)
{
    // An empty text is written as a null QString() rather than as an empty literal.
    if (text.isEmpty())
        return QStringLiteral("QString()");
    QString out = QStringLiteral("QStringLiteral(\"");
    // It works on UCS-4 code points, so a character beyond U+FFFF, which QString holds as two
    // surrogates, comes out as one eight-digit escape. For example, U+1F600 is written as
    // \U0001f600.
    for (const char32_t code : text.toUcs4()) {
        if (code == '"' || code == '\\')
            out += QLatin1Char('\\') + QChar(code);
        else if (code >= 0x20 && code < 0x7f)
            out += QChar(code);
        else if (code < 0xa0)
            // Control characters have no universal character name in a literal.
            out += QStringLiteral("\\x%1\" \"").arg(uint(code), 2, 16, QLatin1Char('0'));
        else if (code <= 0xffff)
            out += QStringLiteral("\\u%1").arg(uint(code), 4, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\U%1").arg(uint(code), 8, 16, QLatin1Char('0'));
    }
    // This closes the literal opened at the start of the text.
    return out + QStringLiteral("\")");
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The enum's key name is looked up through QMetaEnum, so E must be a registered enum, and the name
// is qualified as ShapeTypes::.
template <typename E> QString shapeName(E value)
{
    return QStringLiteral("ShapeTypes::") +
           QLatin1String(QMetaEnum::fromType<E>().valueToKey(value));
}

// The enum is written as its integer behind a functional cast: a style of value 2 gives
// BankText::Style(2). The output therefore depends on the numbers the enums have when the tool is
// built.
template <typename E> QString cast(const char *type, E value)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(type)).arg(int(value));
}

// The value is written as eight lowercase hex digits with a u suffix: 0xff0000 gives 0x00ff0000u.
QString colour(quint32 value)
{
    return QStringLiteral("0x%1u").arg(value, 8, 16, QLatin1Char('0'));
}

// Every field, in the order the record declares it, so that a designated
// initializer names each one.
QString text(const BankText &t)
{
    // Each single-value arg fills the lowest placeholder still open, so the calls must follow the
    // order %1 to %7.
    return QStringLiteral("BankText{.style = %1, .left = %2, .top = %3, .width = %4, "
                          ".height = %5, .text = %6, .wrap = %7}")
        .arg(cast("BankText::Style", t.style))
        .arg(t.left)
        .arg(t.top)
        .arg(t.width)
        .arg(t.height)
        .arg(literal(t.text), boolean(t.wrap));
}

QString settings(const FigurePainter::Settings &s)
{
    // The image field is always written as {}, since readBank refuses any figure whose settings
    // carry an image. The second string numbers its placeholders from %1 again and is filled on
    // its own before the two are joined.
    return QStringLiteral("FigurePainter::Settings{.backColor = %1, .fillDirection = %2, "
                          ".foreColor = %3, .gradientToColor = %4, .image = {}, "
                          ".inVectorPercent = %5, .outlineColor = %6, .outlineStyle = %7, "
                          ".outlineWidth = %8, .pattern = %9, ")
               .arg(colour(s.backColor), shapeName(s.fillDirection), colour(s.foreColor),
                    colour(s.gradientToColor))
               .arg(s.inVectorPercent)
               .arg(colour(s.outlineColor), shapeName(s.outlineStyle))
               .arg(s.outlineWidth)
               .arg(shapeName(s.pattern)) +
           QStringLiteral(".roundPerc = %1, .shadowColor = %2, .shadowDepth = %3, "
                          ".shadowOrient = %4, .shape = %5, .startingAngle = %6, "
                          ".surfaceType = %7, .vectors = %8, .shadowFill = %9}")
               .arg(s.roundPerc)
               .arg(colour(s.shadowColor))
               .arg(s.shadowDepth)
               .arg(shapeName(s.shadowOrient), shapeName(s.shape))
               .arg(s.startingAngle)
               .arg(shapeName(s.surfaceType))
               .arg(s.vectors)
               .arg(shapeName(s.shadowFill));
}

QString figure(const BankFigure &f)
{
    // The nested settings and letter records come from settings() and text(). The newlines and
    // indentation in the template only keep the generated lines short.
    return QStringLiteral("BankFigure{.type = %1, .left = %2, .top = %3, .width = %4, "
                          ".height = %5, .image = %6, .outline = %7,\n            "
                          ".settings = %8,\n            .letter = %9,\n            ")
               .arg(cast("BankFigure::Type", f.type))
               .arg(f.left)
               .arg(f.top)
               .arg(f.width)
               .arg(f.height)
               .arg(literal(f.image), cast("BankFigure::Outline", f.outline), settings(f.settings),
                    text(f.letter)) +
           QStringLiteral(".description = %1, .part = %2}")
               .arg(literal(f.description), boolean(f.part));
}

QString option(const BankOption &o)
{
    // mark and tab are turned into strings first, so they can go into the same multi-argument call
    // as the texts.
    return QStringLiteral("BankOption{.left = %1, .top = %2, .width = %3, .height = %4, "
                          ".caption = %5, .mark = %6, .tab = %7, .description = %8}")
        .arg(o.left)
        .arg(o.top)
        .arg(o.width)
        .arg(o.height)
        // The texts in one pass: a "%1" inside one is not filled in again.
        .arg(literal(o.caption), QString::number(o.mark), QString::number(o.tab),
             literal(o.description));
}

// This writes q.<field> = { ... } with one item per line, each followed by a comma. An empty list
// gives just the opening and closing braces.
template <typename T, typename Write>
void list(QTextStream &out, const char *field, const QList<T> &items, Write write)
{
    out << "    q." << field << " = {\n";
    for (const T &item : items)
        out << "        " << write(item) << ",\n";
    out << "    };\n";
}

// One function per question keeps each one small for the compiler.
void question(QTextStream &out, const BankQuestion &q, const char *bank, int index)
{
    // Each function is named bank plus index, for example portuguese3, the same names returnBank
    // calls later.
    out << "BankQuestion " << bank << index << "()\n{\n";
    // The lists are left as {} in the initializer and assigned by list() below.
    out << "    BankQuestion q{.number = " << q.number
        << ", .kind = " << cast("BankQuestion::Kind", q.kind) << ", .prompt = " << literal(q.prompt)
        << ", .height = " << q.height << ", .tab = " << q.tab
        << ", .texts = {}, .figures = {}, .options = {}, .language = "
        << cast("Language", q.language) << "};\n";
    list(out, "texts", q.texts, text);
    list(out, "figures", q.figures, figure);
    list(out, "options", q.options, option);
    out << "    return q;\n}\n\n";
}

int fail(const QString &message)
{
    // The returned 1 becomes main's exit code, and a nonzero exit stops the build.
    std::fprintf(stderr, "compile_bank: %s\n", qPrintable(message));
    return 1;
}

// The bank in `path`, read over `source` when that is given; empty with
// `error` set on a fault.
QList<BankQuestion> readBank(const QString &path, const QList<BankQuestion> *source, QString &error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + in.errorString();
        return {};
    }
    // With a source, the file is read as the English translation of that bank. Either way, the
    // reader reports faults only through error.
    const QList<BankQuestion> questions =
        source ? BankReader::readTranslation(*source, in.readAll(), Language::English, error)
               : BankReader::read(in.readAll(), error);
    // This test assumes error was empty on entry; main returns at the first fault, so the second
    // read starts with it empty.
    if (!error.isEmpty()) {
        error = path + QStringLiteral(": ") + error;
        return {};
    }
    // A figure whose settings hold an image could not be written as data (settings() writes {}),
    // so it stops the build with a message naming the question.
    for (const BankQuestion &q : questions)
        for (const BankFigure &f : q.figures)
            if (!f.settings.image.isNull()) {
                error = QStringLiteral("questão %1: a configuração Image de uma figura não "
                                       "entra nos dados compilados; use uma figura do "
                                       "tipo picture")
                            .arg(q.number);
                return {};
            }
    return questions;
}

void returnBank(QTextStream &out, const char *indent, const char *bank, qsizetype count)
{
    // This writes a braced list of calls from bank1() to bankN(): a count of 2 gives portuguese1()
    // and portuguese2().
    out << indent << "return {\n";
    for (qsizetype i = 0; i < count; ++i)
        out << indent << "    " << bank << i + 1 << "(),\n";
    out << indent << "};\n";
}

} // namespace

int main(int argc, char *argv[])
{
    // The program needs exactly the three paths.
    if (argc != 4)
        return fail(QStringLiteral("usage: compile_bank <bank.json> <bank.en.json> <output.cpp>"));
    QString error;
    const QList<BankQuestion> portuguese = readBank(QFile::decodeName(argv[1]), nullptr, error);
    if (!error.isEmpty())
        return fail(error);
    // The English bank is checked against the Portuguese one, so it has to be read second.
    const QList<BankQuestion> english = readBank(QFile::decodeName(argv[2]), &portuguese, error);
    if (!error.isEmpty())
        return fail(error);

    // QSaveFile writes to a temporary file and replaces the output only on commit, so a failed run
    // leaves the earlier output as it was.
    QSaveFile file(QFile::decodeName(argv[3]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    QTextStream out(&file);
    out << "// Written by tools/compile_bank from questions/bank.json and\n"
           "// questions/bank.en.json when the program is built. Edit those, not this file.\n"
           "#include \"questions/CompiledBank.h\"\n\n"
           "namespace {\n\n";
    // Numbering starts at 1 to match the names returnBank writes.
    for (int i = 0; i < portuguese.size(); ++i)
        question(out, portuguese.at(i), "portuguese", i + 1);
    for (int i = 0; i < english.size(); ++i)
        question(out, english.at(i), "english", i + 1);
    // The generated function returns the English list for English and the Portuguese list for any
    // other language.
    out << "} // namespace\n\n"
           "QList<BankQuestion> CompiledBank::questions(Language language)\n{\n"
           "    if (language == Language::English) {\n";
    returnBank(out, "        ", "english", english.size());
    out << "    }\n";
    returnBank(out, "    ", "portuguese", portuguese.size());
    out << "}\n";
    out.flush();
    // The stream's status is checked before commit, so a write error is never committed; a failed
    // commit fails the run as well.
    if (out.status() != QTextStream::Ok || !file.commit())
        return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    return 0;
}
