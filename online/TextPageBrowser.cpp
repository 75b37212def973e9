/*
 * Shows pages in a stack of two: a text view for local files and a notice that gives a network
 * address and offers the system's browser. navigate, back and forward move an index through a
 * history list and hand the entry to show(), which picks the page, resizes wide pictures, updates
 * the back and forward state and reports the load as finished after the caller returns. opened_
 * holds the result of the last hand-over to the system's browser and is cleared on every page
 * change.
 */
#include "online/TextPageBrowser.h"

#include <algorithm>
#include <vector>

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QVBoxLayout>

#include "texts/InterfaceTexts.h"
#include "texts/NamedControl.h"
#include "texts/OnlineTexts.h"
#include "texts/TextApplier.h"

namespace motrane {

TextPageBrowser::TextPageBrowser(QWidget* parent) : WebBrowser(parent), pages_(new QStackedWidget(this))
{
    PageText = makeControl<QTextBrowser>(pages_, "PageText");
    PageText->setOpenLinks(false);  // links go through our own history
    PageText->setFrameShape(QFrame::NoFrame);
    pages_->addWidget(PageText);
    // The viewport's resizes are watched so that pictures are fitted again to the new width.
    PageText->viewport()->installEventFilter(this);

    PageNotice = makeControl<QWidget>(pages_, "PageNotice");
    LblPageNotice = makeControl<QLabel>(PageNotice, "LblPageNotice");
    LblPageNotice->setWordWrap(true);
    LblPageAddress = makeControl<QLabel>(PageNotice, "LblPageAddress");
    LblPageAddress->setWordWrap(true);
    LblPageAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BtnOuvrirNavigateur = makeControl<QPushButton>(PageNotice, "BtnOuvrirNavigateur");
    LblNavigateur = makeControl<QLabel>(PageNotice, "LblNavigateur");
    LblNavigateur->setWordWrap(true);
    // Hidden until the player has asked for the system's browser.
    LblNavigateur->hide();
    auto* notice = new QVBoxLayout(PageNotice);
    notice->setContentsMargins(24, 24, 24, 24);
    notice->setSpacing(12);
    notice->addWidget(LblPageNotice);
    notice->addWidget(LblPageAddress);
    notice->addWidget(BtnOuvrirNavigateur, 0, Qt::AlignLeft);
    notice->addWidget(LblNavigateur);
    notice->addStretch(1);
    pages_->addWidget(PageNotice);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    // Focus given to the browser goes to the text view.
    setFocusProxy(PageText);
    // Run before the signals are connected; it applies the texts and, with opened_ empty, keeps
    // LblNavigateur hidden.
    retranslate(language_);

    connect(PageText, &QTextBrowser::anchorClicked, this, &TextPageBrowser::followLink);
    connect(PageText, &QTextBrowser::highlighted, this,
            [this](const QUrl& link) { emit statusTextChange(link.isEmpty() ? QString() : link.toString()); });
    connect(BtnOuvrirNavigateur, &QPushButton::clicked, this, &TextPageBrowser::openInSystemBrowser);
}

void TextPageBrowser::navigate(const QUrl& url)
{
    // Entries after the current one are dropped: with history a, b, c at index 0, navigating to d
    // leaves a, d at index 1. On an empty history the index of -1 resizes the list to zero.
    history_.resize(at_ + 1);
    history_ << url;
    at_ = history_.size() - 1;
    show(url);
}

QUrl TextPageBrowser::url() const { return at_ < 0 ? QUrl() : history_[at_]; }

void TextPageBrowser::back()
{
    // At the first entry, or with no history, nothing happens.
    if (at_ > 0)
        show(history_[--at_]);
}

void TextPageBrowser::forward()
{
    if (at_ + 1 < history_.size())
        show(history_[++at_]);
}

void TextPageBrowser::pageSource(std::function<void(const QString&)> receiver)
{
    // The receiver is called at once: the notice page gives the label's text, the text view its
    // document as HTML.
    receiver(showsNotice() ? LblPageNotice->text() : PageText->toHtml());
}

void TextPageBrowser::retranslate(Language language)
{
    // No language keeps the texts and the language already in force.
    if (language == Language::None)
        return;
    language_ = language;
    applyTexts(this, textPageBrowserTexts(), language);
    showOpening();
}

bool TextPageBrowser::showsNotice() const { return pages_->currentWidget() == PageNotice; }

void TextPageBrowser::show(const QUrl& url)
{
    // Only local files are drawn; any other address shows only as text on the notice page.
    if (url.isLocalFile()) {
        PageText->setSource(url);
        pages_->setCurrentWidget(PageText);
        fitPictures();
    } else {
        LblPageAddress->setText(url.toDisplayString());
        pages_->setCurrentWidget(PageNotice);
    }
    // A page change forgets the last hand-over, so its result line disappears.
    opened_.reset();
    showOpening();
    // Tells whether back and forward can move from the new index.
    emit historyChanged(at_ > 0, at_ + 1 < history_.size());
    // Reported once the caller has returned, as a real load would.
    QMetaObject::invokeMethod(this, &TextPageBrowser::reportEndOfLoad, Qt::QueuedConnection);
}

void TextPageBrowser::fitPictures()
{
    // Pictures wider than the page are drawn at the page's width, so that the text wraps in view
    // instead of running under the scroll bar.
    QTextDocument* page = PageText->document();
    // The width inside the document's margins on both sides; before the viewport has a width there
    // is nothing to fit.
    const qreal pageRoom = PageText->viewport()->width() - 2 * page->documentMargin();
    if (pageRoom <= 0)
        return;
    struct Change {
        int position;
        int length;
        QTextImageFormat picture;
    };
    // The new formats are collected first and applied after the walk, so the walk does not run
    // over fragments it is changing.
    std::vector<Change> changes;
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat paragraph = block.blockFormat();
        // A little more than the paragraph's margins: a picture's line also holds its spacing.
        const qreal room = pageRoom - paragraph.leftMargin() - paragraph.rightMargin()
                           - paragraph.indent() * page->indentWidth() - paragraph.textIndent() - 16;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const QVariant resource = page->resource(QTextDocument::ImageResource, QUrl(picture.name()));
            const QImage image = resource.value<QImage>();
            // A resource may hold a QImage or a QPixmap; one that is neither, or empty, is
            // skipped.
            const QSize natural = image.isNull() ? resource.value<QPixmap>().size() : image.size();
            if (natural.isEmpty())
                continue;
            // Never wider than the room and never narrower than 1: an 800 by 600 picture with 500
            // of room becomes 500 by 375, and a narrower picture gets its natural width back when
            // the view grows.
            const qreal width = std::max<qreal>(1, std::min<qreal>(natural.width(), room));
            // A picture already at that width is left alone, so a resize that changes nothing
            // edits nothing.
            if (qFuzzyCompare(picture.width(), width))
                continue;
            picture.setWidth(width);
            picture.setHeight(natural.height() * width / natural.width());
            changes.push_back({fragment.position(), fragment.length(), picture});
        }
    }
    for (const Change& change : changes) {
        QTextCursor cursor(page);
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.picture);
    }
}

bool TextPageBrowser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == PageText->viewport() && event->type() == QEvent::Resize)
        fitPictures();
    // Every event goes on to the base filter, resizes included.
    return WebBrowser::eventFilter(watched, event);
}

void TextPageBrowser::followLink(const QUrl& link)
{
    // A relative link is resolved against the page shown.
    const QUrl target = url().resolved(link);
    // Local targets join the history; any other address goes straight to the system's browser, not
    // to the notice.
    if (target.isLocalFile())
        navigate(target);
    else
        QDesktopServices::openUrl(target);  // a link the player clicked: the system's browser shows it
}

void TextPageBrowser::openInSystemBrowser()
{
    // A system without a web browser takes nothing: the player is told, rather than left waiting.
    opened_ = QDesktopServices::openUrl(url());
    showOpening();
}

void TextPageBrowser::showOpening()
{
    // The line shows only once the system's browser has been asked, and tells whether it took the
    // page.
    LblNavigateur->setVisible(opened_.has_value());
    if (opened_)
        LblNavigateur->setText(inLanguage(*opened_ ? online_texts::kBrowserOpened : online_texts::kNoBrowser, language_));
}

void TextPageBrowser::reportEndOfLoad()
{
    // Full progress comes first, then the end of the load, for every page shown, the notice
    // included.
    emit loadProgress(100);
    emit downloadComplete();
}

WebBrowser* makeTextPageBrowser(QWidget* parent) { return new TextPageBrowser(parent); }

}  // namespace motrane
