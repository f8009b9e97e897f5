#pragma once

// The host of the pages the program shows in its own windows (the guide, the
// maker's thank-you and message pages). There is no browser engine and no
// script runs: a page is HTML shown by a text browser.
//
// What a page of the guide or of the maker asked of the program through its
// window object is a link with the program's private scheme,
// "davevo:GetPrecis?<percent-encoded argument>". The host hands the decoded
// argument to its window's handler, and only while the page shown is one the
// window trusts (its own help folder, the maker's site); the same link on any
// other page does nothing. Web links, those that asked for a new window too,
// open in the system browser; links of any other scheme do nothing, except a
// link between pages of one local folder, which the host follows.
//
// Web pages are fetched through the program's HTTP client with a size limit;
// their pictures and style sheets only from the page's own server.

#include <QHash>
#include <QTextBrowser>
#include <QUrl>

#include <functional>

namespace davevo {

class HttpClient;

class BrowserHost : public QTextBrowser {
    Q_OBJECT
public:
    // The private scheme of the calls a page makes to the program.
    static QString privateScheme();

    // The page's call GetPrecis(argument).
    using External = std::function<void(const QString& argument)>;
    // Whether the page at this address may call the program.
    using PageTrust = std::function<bool(const QUrl& page)>;

    // Pages whose file lies inside the folder.
    static PageTrust pagesInFolder(const QString& folder);
    // Web pages of the origin (scheme, host and port) of the address.
    static PageTrust pagesOfOrigin(const QUrl& site);
    // Same scheme, host (any letter case) and port (the scheme's default when
    // none is written); both web addresses.
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    // The limits of what a web page may make the program fetch.
    static constexpr qint64 MaxPageBytes = 2 * 1024 * 1024;
    static constexpr qint64 MaxResourceBytes = 2 * 1024 * 1024;
    static constexpr int MaxResourcesPerPage = 40;

    explicit BrowserHost(QWidget* parent = nullptr);
    // A host without a frame filling the area (over what its grid already
    // holds in the first cell).
    static BrowserHost* fillArea(QWidget* area, const QString& objectName);

    // Without an external handler the private links do nothing.
    void setExternal(External getPrecis, PageTrust trusted);

    // Shows a local page file at the anchor (none when empty); false, and
    // nothing changes, when there is no such file.
    bool showLocalPage(const QString& file, const QString& anchor = QString());
    // Fetches a web page (http or https) and shows it; false, and nothing
    // changes, when it cannot be fetched or is not an HTML page.
    bool showWebPage(HttpClient& http, const QUrl& url);
    // Shows a page made by the program (a notice), with no address.
    void showText(const QString& html);

    // The address of the page shown (a file or web address), empty for a
    // notice.
    QUrl page() const;

    // What a click on the link does.
    void followLink(const QUrl& link);

    // Decodes a page fetched from a server: the charset of the reply's header,
    // else the page's own declaration, else UTF-8.
    static QString decodePage(const QByteArray& body, const QByteArray& contentType);

Q_SIGNALS:
    // A web link of the page went to the system browser (the notifier counts
    // its message as clicked).
    void webLinkOpened(const QUrl& link);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    External external_;
    PageTrust trusted_;
    HttpClient* http_ = nullptr;          // of the web page shown
    QUrl fetchedUrl_;                     // the web page fetched last, and its text
    QString fetchedText_;
    int resourcesFetched_ = 0;
    bool notice_ = false;
    QHash<QUrl, QByteArray> resources_;   // pictures and style sheets of the web page
};

} // namespace davevo
