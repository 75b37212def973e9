/*
 * Lists the .skn files of a skins folder, reads one within kSkinByteLimit through
 * readFileCarefully, and checks it with parseSkin. apply installs a sound skin application-wide
 * through install. problemText turns a refused SkinParse into a status message in the chosen
 * language.
 */
#include "app/SkinStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include "lexicon/FileReader.h"
#include "texts/MainWindowMessages.h"

namespace motrane {

namespace {

struct ProblemText {
    SkinProblem problem;
    const Phrase& text;
};

// One phrase for each problem but None; problemText leaves the reason empty for a problem with no
// entry.
const ProblemText kProblemTexts[] = {
    {SkinProblem::Missing, main_texts::kSkinMissing},
    {SkinProblem::Unreadable, main_texts::kSkinUnreadable},
    {SkinProblem::TooLarge, main_texts::kSkinTooLarge},
    {SkinProblem::NotText, main_texts::kSkinNotText},
    {SkinProblem::NoHeader, main_texts::kSkinNoHeader},
    {SkinProblem::UnsupportedFormat, main_texts::kSkinUnsupportedFormat},
    {SkinProblem::BadLine, main_texts::kSkinBadLine},
    {SkinProblem::BadColour, main_texts::kSkinBadColour},
    {SkinProblem::MissingColour, main_texts::kSkinMissingColour},
    {SkinProblem::UnknownColour, main_texts::kSkinUnknownColour},
    {SkinProblem::NoStyleSheet, main_texts::kSkinNoStyleSheet},
    {SkinProblem::BadStyleSheet, main_texts::kSkinBadStyleSheet},
};

// Read failures map onto skin problems; a file that is not regular counts as unreadable.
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
    // Sorted again without regard to case.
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
    // Nothing to say for a sound skin, nor in Language::None.
    if (parse.ok() || language == Language::None)
        return {};
    QString reason;
    for (const ProblemText& text : kProblemTexts)
        if (text.problem == parse.problem)
            reason = inLanguage(text.text, language);
    // Then the detail and the line are appended, each only when present.
    if (!parse.detail.isEmpty())
        reason += QStringLiteral(": ") + parse.detail;
    if (parse.line > 0)
        reason += inLanguage(main_texts::kSkinLine, language).arg(parse.line);
    return inLanguage(main_texts::kSkinNotApplied, language).arg(name, reason);
}

}  // namespace motrane
