#include "app/SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace motrane {

namespace {

// A skin is a page of text; anything much larger is not one.
constexpr qint64 kSkinByteLimit = 1024 * 1024;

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

SkinParse fileProblem(SkinProblem problem)
{
    SkinParse parse;
    parse.problem = problem;
    return parse;
}

// The bytes of a skin file: regular files only, within the size bound.
SkinParse readSkinBytes(const QString& path, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return fileProblem(SkinProblem::Missing);
    if (!info.isFile())
        return fileProblem(SkinProblem::Unreadable);
    if (info.size() > kSkinByteLimit)
        return fileProblem(SkinProblem::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileProblem(SkinProblem::Unreadable);
    bytes = file.read(kSkinByteLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return fileProblem(SkinProblem::Unreadable);
    if (bytes.size() > kSkinByteLimit)
        return fileProblem(SkinProblem::TooLarge);
    return {};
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
    QByteArray bytes;
    SkinParse read = readSkinBytes(QDir(folder_).filePath(name + QStringLiteral(".skn")), bytes);
    if (!read.ok())
        return read;
    return parseSkin(bytes);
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
