/*
 * Builds the broker's static HTML pages and registers them on the sandbox server as GET handlers.
 * Each page has the same path: a body is put together from literals, page() wraps it in the common
 * head, style and heading, and html() turns the bytes into a reply. install() renders its pages
 * once and its handlers send those stored bytes, while webPage() and article() render on each call
 * for other classes. Escaping happens in those two public functions, so the helpers inside take
 * their text as finished markup.
 */
#include "BrokerPages.h"

#include "SandboxServer.h"

namespace BrokerPages {

namespace {

// Joined to the head by plain concatenation in page(), outside the strings that go through arg(),
// so a percent sign followed by a digit in the CSS would not be taken for a placeholder.
const char *const style = R"css(<style>
body { font-family: sans-serif; font-size: 15px; line-height: 1.5; color: #1F2233; margin: 16px; }
h1 { font-size: 20px; margin: 0 0 12px; }
h2 { font-size: 16px; margin: 20px 0 6px; }
p, li { color: #4A4E63; }
details { border-bottom: 1px solid #E6E8F0; padding: 10px 0; }
summary { font-weight: 600; cursor: pointer; }
.small { font-size: 12px; color: #8A8FA3; }
</style>)css";

// Puts title and body in as they are, so a caller with text from elsewhere must escape it first,
// as webPage() and article() do. The title is used twice, in the head and as the h1.
QByteArray page(const QString &title, const QString &body)
{
    // The last arg() takes title and body together, which fills both places in one pass. With two
    // chained calls, a "%2" inside the title would be replaced by the body. The viewport line
    // keeps a phone from laying the page out at desktop width and shrinking it.
    return (QStringLiteral("<!doctype html>\n<html><head><meta charset=\"utf-8\">"
                           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                           "<title>%1</title>")
                .arg(title) +
            QLatin1String(style) + QStringLiteral("</head><body><h1>%1</h1>%2</body></html>").arg(title, body))
        .toUtf8();
}

// One text serves all the legal documents, and only the title differs. The title is lowered
// because it stands in mid-sentence: "Risk disclosure" gives "This risk disclosure sets out how
// ...". A new document therefore needs only an entry in Documents.
QString documentBody(const QString &title)
{
    return QStringLiteral(
               "<p class=\"small\">Veltra Trading, last updated 1 December 2026.</p>"
               "<h2>1. About this document</h2><p>This %1 sets out how Veltra Trading and you deal with each other "
               "when you use the Veltra Trading app and its accounts. Please read it before you trade.</p>"
               "<h2>2. Trading risk</h2><p>Contracts for difference are complex instruments and come with a high "
               "risk of losing money rapidly due to leverage. You should consider whether you understand how they "
               "work and whether you can afford to take the high risk of losing your money.</p>"
               "<h2>3. Your data</h2><p>We keep the data you give us only for running your account, and we never "
               "sell it. The app keeps cookies and local storage for your session and your settings.</p>"
               "<h2>4. Contact</h2><p>Questions about this document go to customer service in the app, or to "
               "support@veltratrading.com.</p>")
        .arg(title.toLower());
}

// The questions fold by the browser's own details and summary elements, so the page needs no
// script. It also has no use for the fragment in HelpLink, which the browser keeps to itself:
// "/h5/help-center/#/help" arrives as a request for HelpPath.
const char *const helpBody = R"html(<p>Answers to the questions our clients ask most.</p>
<h2>Account</h2>
<details><summary>How do I open a live account?</summary><p>Open the Me tab, tap your account card and follow the
steps: your details, your identity document and a short questionnaire. Most accounts are approved within a day.</p>
</details>
<details><summary>Why must I verify my identity?</summary><p>Regulation requires it before you deposit or withdraw.
Your documents are checked once; you are told in the app when they are approved.</p></details>
<h2>Deposits and withdrawals</h2>
<details><summary>How long does a deposit take?</summary><p>Card and online payments are credited at once. Bank
transfers and USDT are credited after review, usually within 30 minutes in working hours.</p></details>
<details><summary>How do I withdraw?</summary><p>Open the Me tab and tap Withdraw. A withdrawal goes back to the
channel you paid with; fees are shown before you confirm.</p></details>
<h2>Trading</h2>
<details><summary>What are stop loss and take profit?</summary><p>Prices at which a position closes by itself, to
limit a loss or take a profit. They must lie a minimum distance from the current price.</p></details>
<details><summary>What is a voucher order?</summary><p>An order paid by a voucher: its profit is yours, its loss
is the voucher's.</p></details>
<h2>Rewards</h2>
<details><summary>How do I earn points?</summary><p>Sign in every day and finish the tasks of the task centre.
Points are redeemed in the points mall.</p></details>)html";

// One page for the live broadcasts' shares and their teachers: the app opens it with the record or the teacher in
// the fragment ("#/?recordId=1024&teacher=..", "#/teacherPublicity?teacher=.."), which the page reads itself. Names
// go in as text, never as markup.
const char *const liveShareBody = R"html(<div id="teacher" hidden><p class="small">Veltra Trading live broadcasts
</p><h2 id="teacherName"></h2><p>Market analyst of the Veltra Trading live desk. Every trading day at 09:30 and
20:00 the teacher walks through gold, the dollar and the US indices, answers questions in the chat and shows the
levels worth watching.</p><p>Past broadcasts stay in the app's live list for replay.</p></div>
<div id="record" hidden><h2 id="recordTitle">Live broadcast</h2><p>Join this broadcast in the Veltra Trading app:
open the app's Ideas tab and tap the live list.</p><p class="small" id="recordTeacher"></p></div>
<script>
(function () {
  var hash = location.hash.replace(/^#\/?/, '');
  var query = hash.indexOf('?') >= 0 ? hash.slice(hash.indexOf('?') + 1) : '';
  var params = new URLSearchParams(query);
  var teacher = params.get('teacher') || '';
  if (hash.indexOf('teacherPublicity') === 0) {
    document.getElementById('teacher').hidden = false;
    document.getElementById('teacherName').textContent = teacher || 'Our teacher';
  } else {
    document.getElementById('record').hidden = false;
    var record = params.get('recordId');
    if (record)
      document.getElementById('recordTitle').textContent = 'Live broadcast ' + record;
    if (teacher)
      document.getElementById('recordTeacher').textContent = 'With ' + teacher;
  }
})();
</script>)html";

// The broker's other pages that the app links to, each at its path (and its twin with or without the closing
// slash). A page the app opens with a fragment ("#/vipAccount") shows the section of that name, else its first.
struct Section
{
    // Compared exactly, with case, against the fragment after its leading "#/" and anything from
    // "?" on are cut off.
    const char *route; // the fragment's route, "" for the page's only section
    const char *title;
    // Goes into the page as markup without escaping, so a literal "<" or "&" must be written as an
    // entity. The strings are read as Latin-1, so a character outside it must be an entity too, or
    // its UTF-8 bytes would show as separate characters.
    const char *text;
};
struct LinkedPage
{
    // Written without the closing slash, since install() adds the twin that has one.
    const char *path;
    const char *title;
    // The order matters: the first section is the one shown when the fragment names none of them.
    QList<Section> sections;
};
// The list is built on the first call and lives until the program ends, so the reference stays
// valid. It holds pointers to string literals, which need no owner.
const QList<LinkedPage> &linkedPages()
{
    static const QList<LinkedPage> pages{
        {"/h5/tutorial",
         "Veltra Trading",
         {{"vipAccount", "VIP account",
           "A VIP account trades with tighter spreads, a personal account manager and priority withdrawals. It opens "
           "to clients whose deposits reach 10,000 USD, or for a trial period the broker offers."},
          {"about-us", "About us",
           "Veltra Trading offers forex, metals, indices and crypto CFDs to clients around the world, with live "
           "quotes, "
           "copy trading and daily market analysis in one app."},
          {"product-announcement", "Product announcements",
           "Trading hours change around public holidays; gold, silver and the US indices close early on the 24th and "
           "the 31st. New symbols and margin levels are announced here a week ahead."}}},
        {"/h5/upload-sample",
         "Document samples",
         {{"", "How to photograph your document",
           "Lay the document flat in good light, show all four corners, and keep the text sharp and free of glare. "
           "Passports show the photo page; identity cards both sides."}}},
        {"/h5/invite/info",
         "Invite friends",
         {{"", "Invite friends, earn cash",
           "Share your link or code. When a friend registers, deposits and trades, you both receive the rewards of "
           "each step."}}},
        {"/h5/invite/regist",
         "Join Veltra Trading",
         {{"", "You were invited",
           "Register with this invitation to receive the new-user voucher and your first-deposit bonus."}}},
        {"/h5/invite/shareRegist",
         "Join Veltra Trading",
         {{"", "Trade with Veltra Trading",
           "Register in the Veltra Trading app to receive the new-user voucher and your first-deposit bonus."}}},
        {"/h5/invite/invite-rule",
         "Invitation rules",
         {{"", "Invitation rules",
           "1. Each friend counts once, when registered with your link or code. 2. Rewards are credited after each "
           "step the friend completes. 3. Accounts opened to collect rewards are closed and their rewards "
           "withdrawn."}}},
        {"/h5/invite/raiders",
         "Invitation guide",
         {{"", "Invitation guide",
           "Copy your link, share it in a chat or post, and follow each friend's steps in the invitation progress."}}},
        {"/h5/guide",
         "Trading school",
         {{"lesson", "Lessons",
           "Short lessons on quotes, spreads, leverage, margin and stop orders, each a few minutes long."},
          {"quiz", "Quiz",
           "Ten questions on what the lessons teach; answer them all to earn points in the task centre."}}},
        {"/h5/case/index",
         "Trading cases",
         {{"", "Trading cases",
           "Real trades explained step by step: why they were opened, where the stops sat and how they closed."}}},
        {"/h5/trading-guide",
         "Trading guide",
         {{"", "Your first trade",
           "Pick a symbol, choose Buy or Sell, set the lots, add a stop loss and a take profit, and confirm."}}},
        {"/h5/team-confrontation",
         "Trading contest",
         {{"", "Team trading contest",
           "Teams compete on their members' weekly returns; the best teams share the prize pool each Monday."}}},
    };
    return pages;
}

// Writes the sections one after the other, each carrying its route in data-route for the script to
// find. All of them are sent in every case, because the server never sees the fragment and cannot
// choose.
QString linkedPageBody(const LinkedPage &page)
{
    QString body;
    for (const Section &section : page.sections)
        body += QStringLiteral("<section data-route=\"%1\"><h2>%2</h2><p>%3</p></section>")
                    .arg(QLatin1String(section.route), QLatin1String(section.title), QLatin1String(section.text));
    // A page with one section needs no choice and goes out without the script, its section visible
    // whatever the fragment is. With several, "#/about-us?from=menu" is cut to "about-us" and only
    // that section stays visible; an unknown or missing route hides those with index above 0. The
    // choice is made once, at load, so a later change of the fragment alone does not switch
    // sections.
    if (page.sections.size() > 1)
        body += QLatin1String(R"html(<script>
(function () {
  var route = location.hash.replace(/^#\/?/, '').split('?')[0];
  var sections = document.querySelectorAll('section');
  var shown = Array.prototype.some.call(sections, function (s) { return s.dataset.route === route; });
  sections.forEach(function (s, i) { s.hidden = shown ? s.dataset.route !== route : i > 0; });
})();
</script>)html");
    return body;
}

// Sends the bytes as the raw body instead of the JSON envelope the API handlers use. The charset
// must stay in step with page(), which encodes to UTF-8 and says so in its meta tag.
SandboxReply html(const QByteArray &body)
{
    SandboxReply reply;
    reply.raw = body;
    reply.contentType = "text/html; charset=utf-8";
    return reply;
}

} // namespace

// Only the title is escaped here. Whoever passes bodyHtml must have escaped any outside text in
// it, as a script or tag in it reaches the browser working; the customer service page relies on
// that for its chat script.
SandboxReply webPage(const QString &title, const QString &bodyHtml)
{
    return html(page(title.toHtmlEscaped(), bodyHtml));
}

// Escapes each part on its own before wrapping it in tags, so a paragraph such as "S&P <500>"
// shows as typed. An empty list gives a page with just the title and the source line.
SandboxReply article(const QString &title, const QString &source, const QStringList &paragraphs)
{
    QString body = QStringLiteral("<p class=\"small\">%1</p>").arg(source.toHtmlEscaped());
    for (const QString &paragraph : paragraphs)
        body += QStringLiteral("<p>%1</p>").arg(paragraph.toHtmlEscaped());
    return html(page(title.toHtmlEscaped(), body));
}

// Call it once while the server is being set up. ServicePath is not registered here: the chat desk
// does that, as its page belongs with the chat's own handlers.
void install(SandboxServer &server)
{
    for (const Document &d : Documents) {
        // Rendered before the handler is made and captured by value, so the handler depends on
        // neither the loop variable nor this function's locals. QByteArray shares its data, so the
        // copies are cheap.
        const QByteArray body = page(QLatin1String(d.title), documentBody(QLatin1String(d.title)));
        server.setHandler(QStringLiteral("GET"), QLatin1String(d.path),
                          [body](const SandboxRequest &) { return html(body); });
    }
    // One rendering does for all records and teachers, since the page's script fills in the names
    // from the fragment in the browser.
    const QByteArray liveShare = page(QStringLiteral("Live broadcasts"), QLatin1String(liveShareBody));
    server.setHandler(QStringLiteral("GET"), QLatin1String(LiveSharePath),
                      [liveShare](const SandboxRequest &) { return html(liveShare); });
    for (const LinkedPage &linked : linkedPages()) {
        const QByteArray body = page(QLatin1String(linked.title), linkedPageBody(linked));
        const QString path = QLatin1String(linked.path);
        // Registers both spellings, for example "/h5/guide" and "/h5/guide/", with the same bytes.
        // The explicit QString keeps both list elements of one type even where string
        // concatenation yields a builder type, which the braces could not deduce.
        for (const QString &at : {path, QString(path + u'/')})
            server.setHandler(QStringLiteral("GET"), at, [body](const SandboxRequest &) { return html(body); });
    }
    const QByteArray help = page(QStringLiteral("Help centre"), QLatin1String(helpBody));
    server.setHandler(QStringLiteral("GET"), QLatin1String(HelpPath),
                      [help](const SandboxRequest &) { return html(help); });
}

} // namespace BrokerPages
