/*
 * Shows HTML pages in a text browser and rules what each clicked link and each requested resource
 * may do. followLink passes private-scheme calls to the external handler only when the trust test
 * accepts the shown page, sends web links to the system browser, and follows local .htm links.
 * showWebPage sets http_ and keeps the page in fetchedUrl_ and fetchedText_, so loadResource
 * serves that text from memory and fetches the page's pictures only from its origin, with a
 * per-page cap and a cache. showLocalPage and showText clear http_, which returns loadResource to
 * local loading.
 */
#include "forms/browser_host.h"

#include "platform/net/http_client.h"
#include "platform/shell/services.h"
#include "platform/text/code_page.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextDocument>

namespace davevo {

namespace {

QString canonicalFolderOf(const QString& file) { return QFileInfo(file).absoluteDir().canonicalPath(); }

// The file lies (resolving links and "..") inside the folder.
bool fileInside(const QString& file, const QString& folder)
{
    // canonicalFilePath is empty for a path that does not exist, so a missing file or folder gives
    // false. The added slash keeps /help2/a.htm out of the folder /help.
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString path = QFileInfo(file).canonicalFilePath();
    return !inner.isEmpty() && !path.isEmpty() && path.startsWith(inner + QLatin1Char('/'));
}

QByteArray charsetOf(const QByteArray& text)
{
    // Latin-1 maps each byte to one character, so the ASCII declaration is found in a body of any
    // encoding. For example, 'text/html; charset="UTF-8"' gives "utf-8".
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:\\-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = charset.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1().toLower() : QByteArray();
}

} // namespace

QString BrowserHost::privateScheme() { return QStringLiteral("davevo"); }

BrowserHost::PageTrust BrowserHost::pagesInFolder(const QString& folder)
{
    return [folder](const QUrl& page) { return page.isLocalFile() && fileInside(page.toLocalFile(), folder); };
}

BrowserHost::PageTrust BrowserHost::pagesOfOrigin(const QUrl& site)
{
    return [site](const QUrl& page) { return sameOrigin(page, site); };
}

bool BrowserHost::sameOrigin(const QUrl& a, const QUrl& b)
{
    if (!isWebUrl(a) || !isWebUrl(b) || a.scheme() != b.scheme())
        return false;
    const int port = a.scheme() == QLatin1String("https") ? 443 : 80;
    return a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && !a.host().isEmpty() &&
           a.port(port) == b.port(port);
}

BrowserHost::BrowserHost(QWidget* parent) : QTextBrowser(parent)
{
    // Every link goes through followLink; the browser itself opens none.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setDocumentMargin(10);
    connect(this, &QTextBrowser::anchorClicked, this, &BrowserHost::followLink);
    // Any new source ends the notice state that showText set, so page() reports an address again.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { notice_ = false; });
}

BrowserHost* BrowserHost::fillArea(QWidget* area, const QString& objectName)
{
    auto* grid = qobject_cast<QGridLayout*>(area->layout());
    if (!grid) {
        grid = new QGridLayout(area);
        grid->setContentsMargins(0, 0, 0, 0);
    }
    auto* host = new BrowserHost(area);
    host->setObjectName(objectName);
    host->setFrameShape(QFrame::NoFrame);
    grid->addWidget(host, 0, 0);
    return host;
}

void BrowserHost::setExternal(External getPrecis, PageTrust trusted)
{
    external_ = std::move(getPrecis);
    trusted_ = std::move(trusted);
}

// A notice shown by setHtml keeps the earlier source(). Without the flag, links on a notice would
// be resolved and trusted as if they were on the earlier page.
QUrl BrowserHost::page() const { return notice_ ? QUrl() : source(); }

bool BrowserHost::showLocalPage(const QString& file, const QString& anchor)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // Clearing http_ makes loadResource load this file and its pictures locally rather than from
    // the last web page.
    http_ = nullptr;
    resources_.clear();
    setSource(url, QTextDocument::HtmlResource);
    if (!anchor.isEmpty())
        scrollToAnchor(anchor);
    return true;
}

bool BrowserHost::showWebPage(HttpClient& http, const QUrl& url)
{
    if (!isWebUrl(url))
        return false;
    HttpRequest request;
    request.url = url.adjusted(QUrl::RemoveFragment);
    request.maxReplyBytes = MaxPageBytes;
    const HttpReply reply = http.send(request);
    const QByteArray type = reply.header("Content-Type").trimmed().toLower();
    // A reply without a Content-Type counts as HTML. A failed request or any other type leaves the
    // shown page unchanged.
    if (!reply.succeeded() || !(type.isEmpty() || type.startsWith("text/html")))
        return false;
    fetchedUrl_ = request.url;
    fetchedText_ = decodePage(reply.body, type);
    http_ = &http;
    resources_.clear();
    resourcesFetched_ = 0;
    // QTextBrowser does not load the same address again on setSource. reload makes it ask
    // loadResource, which then returns the new text.
    if (source().adjusted(QUrl::RemoveFragment) == fetchedUrl_) {
        setSource(url, QTextDocument::HtmlResource);
        reload();
    } else {
        setSource(url, QTextDocument::HtmlResource);
    }
    return true;
}

void BrowserHost::showText(const QString& html)
{
    // A notice has no address: nothing on it may call the program.
    http_ = nullptr;
    setHtml(html);
    notice_ = true;
}

void BrowserHost::followLink(const QUrl& written)
{
    // On a notice, page() is empty, so a relative link stays relative.
    const QUrl link = written.isRelative() ? page().resolved(written) : written;
    if (link.scheme() == privateScheme()) {
        // The check uses the page shown at the time of the click. The same link on an untrusted
        // page or a notice, or with no handler set, does nothing.
        if (link.path() == QLatin1String("GetPrecis") && external_ && trusted_ && trusted_(page()))
            external_(link.query(QUrl::FullyDecoded));
        return;
    }
    const QUrl shown = page();
    // Comparing without fragments turns an anchor link on the shown page into a scroll. A plain
    // link to the page itself does nothing.
    if (!shown.isEmpty() && link.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment)) {
        // A place on the same page.
        if (link.hasFragment())
            scrollToAnchor(link.fragment(QUrl::FullyDecoded));
        return;
    }
    if (isWebUrl(link)) {
        Services::urls().openUrl(link);
        Q_EMIT webLinkOpened(link);
        return;
    }
    // Another page of the same local folder: shown here. Any other file, and
    // every other scheme, does nothing.
    if (link.isLocalFile() && shown.isLocalFile()) {
        const QString file = link.toLocalFile();
        // Pages in subfolders pass the check. A link that climbs out with "..", or one to a file
        // that is not .htm, does nothing.
        if (fileInside(file, canonicalFolderOf(shown.toLocalFile())) && file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive))
            showLocalPage(file, link.fragment(QUrl::FullyDecoded));
    }
}

QVariant BrowserHost::loadResource(int type, const QUrl& name)
{
    const QUrl resolved = (name.isRelative() ? source().resolved(name) : name).adjusted(QUrl::RemoveFragment);
    if (type == QTextDocument::HtmlResource && http_ && resolved == fetchedUrl_)
        return fetchedText_;
    if (http_) {
        // A web page: only what its own server holds.
        if (!sameOrigin(resolved, fetchedUrl_))
            return QVariant();
        // A failed fetch is cached as empty, so it is not asked for again and does not count
        // again.
        if (const auto it = resources_.constFind(resolved); it != resources_.constEnd())
            return *it;
        // With the limit of 40, the 41st distinct resource of a page gets nothing. The count
        // restarts only in showWebPage.
        if (resourcesFetched_ >= MaxResourcesPerPage)
            return QVariant();
        ++resourcesFetched_;
        HttpRequest request;
        request.url = resolved;
        request.maxReplyBytes = MaxResourceBytes;
        const HttpReply reply = http_->send(request);
        const QByteArray data = reply.succeeded() ? reply.body : QByteArray();
        resources_.insert(resolved, data);
        return data.isEmpty() ? QVariant() : QVariant(data);
    }
    // A local page loads only files, names without a scheme and qrc resources. An http picture in
    // a local page gets nothing.
    if (!resolved.isLocalFile() && !resolved.scheme().isEmpty() && resolved.scheme() != QLatin1String("qrc"))
        return QVariant();
    return QTextBrowser::loadResource(type, name);
}

QString BrowserHost::decodePage(const QByteArray& body, const QByteArray& contentType)
{
    QByteArray charset = charsetOf(contentType);
    if (charset.isEmpty())
        charset = charsetOf(body.left(4096));
    if (charset == "windows-1250" || charset == "cp1250" || charset == "x-cp1250")
        return decode(body, CodePage::Windows1250);
    if (charset == "iso-8859-2" || charset == "latin2")
        return decode(body, CodePage::Iso8859_2);
    // Any other named charset goes to QStringDecoder. An unknown name falls back to UTF-8.
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        QStringDecoder decoder(charset.constData());
        if (decoder.isValid())
            return decoder.decode(body);
    }
    return QString::fromUtf8(body);
}

} // namespace davevo
