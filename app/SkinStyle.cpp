#include "app/SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "lexicon/FileReader.h"

namespace motrane {

namespace {

struct ProblemText {
    SkinProblem problem;
    const char* french;
    const char* english;
};

constexpr ProblemText kProblemTexts[] = {
    {SkinProblem::Missing, "fichier introuvable", "file not found"},
    {SkinProblem::Unreadable, "fichier illisible", "file cannot be read"},
    {SkinProblem::TooLarge, "fichier trop volumineux", "file too large"},
    {SkinProblem::NotText, "ce n'est pas un texte UTF-8", "not UTF-8 text"},
    {SkinProblem::NoHeader, "en-tête [Skin] absent", "no [Skin] header"},
    {SkinProblem::UnsupportedFormat, "format non pris en charge", "unsupported format"},
    {SkinProblem::BadLine, "ligne incomprise", "line not understood"},
    {SkinProblem::BadColour, "couleur invalide", "invalid colour"},
    {SkinProblem::MissingColour, "couleur manquante", "missing colour"},
    {SkinProblem::UnknownColour, "couleur inconnue", "unknown colour"},
    {SkinProblem::NoStyleSheet, "feuille de style absente", "no style sheet"},
    {SkinProblem::BadStyleSheet, "feuille de style mal formée", "malformed style sheet"},
};

SkinProblem problemOf(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::None:
        break;
    case ReadFailure::Missing:
        return SkinProblem::Missing;
    case ReadFailure::TooLarge:
        return SkinProblem::TooLarge;
    case ReadFailure::NotRegularFile:
    case ReadFailure::Unreadable:
        return SkinProblem::Unreadable;
    }
    return SkinProblem::None;
}

}  // namespace

SkinStyle::SkinStyle(QString skinsFolder) : folder_(std::move(skinsFolder)) {}

QStringList SkinStyle::available() const
{
    QStringList names;
    const QStringList files = QDir(folder_).entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names << file.left(file.size() - 4);
    names.sort(Qt::CaseInsensitive);
    return names;
}

SkinParse SkinStyle::load(const QString& name) const
{
    const QString path = QDir(folder_).filePath(name + QStringLiteral(".skn"));
    const FileContents file = readFileCarefully(QFile::encodeName(path).toStdString(), kSkinByteLimit);
    if (!file.ok()) {
        SkinParse refused;
        refused.problem = problemOf(file.failure);
        return refused;
    }
    return parseSkin(QByteArray::fromStdString(file.bytes));
}

SkinParse SkinStyle::apply(const QString& name) const
{
    SkinParse parse = load(name);
    if (parse.ok())
        install(parse.skin);
    return parse;
}

void SkinStyle::install(const SkinFile& skin)
{
    QApplication::setPalette(skin.palette());
    qApp->setStyleSheet(skin.styleSheet);
}

QString SkinStyle::problemText(const SkinParse& parse, const QString& name, Language language)
{
    if (parse.ok() || language == Language::None)
        return {};
    const bool french = language == Language::French;
    QString reason;
    for (const ProblemText& text : kProblemTexts)
        if (text.problem == parse.problem)
            reason = QString::fromUtf8(french ? text.french : text.english);
    if (!parse.detail.isEmpty())
        reason += QStringLiteral(": ") + parse.detail;
    if (parse.line > 0)
        reason += (french ? QStringLiteral(", ligne %1") : QStringLiteral(", line %1")).arg(parse.line);
    return french ? QStringLiteral("Thème \"%1\" non appliqué (%2): le thème en cours est conservé.").arg(name, reason)
                  : QStringLiteral("Skin \"%1\" not applied (%2): the current skin is kept.").arg(name, reason);
}

}  // namespace motrane
