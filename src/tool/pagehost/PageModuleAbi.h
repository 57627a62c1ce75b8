/* The C entry point between the app and its embedded page module (libapp.so). Both sides include this header.
 *
 * The app loads the module, checks orv_page_module_abi_version() and calls orv_page_module_create_page() once per
 * page with the page's initial route and the host table below. The page widget it returns (a QWidget*, both sides
 * share one Qt) belongs to the app, which deletes it when the page is closed.
 *
 * The module calls the app over named method channels with invokeMethod: a method name and one argument as JSON
 * text (an object, a text or null). Every call is answered exactly once, later, on the main thread, through the
 * reply function it passed, also when the method is unknown, its arguments are bad or the page has closed
 * meanwhile. The module keeps replyContext alive until then. */
#ifndef ORV_PAGE_MODULE_ABI_H
#define ORV_PAGE_MODULE_ABI_H

#ifdef __cplusplus
extern "C" {
#endif

#define ORV_PAGE_MODULE_ABI_VERSION 1

#define ORV_PAGE_MODULE_ABI_VERSION_SYMBOL "orv_page_module_abi_version"
#define ORV_PAGE_MODULE_CREATE_PAGE_SYMBOL "orv_page_module_create_page"

enum OrvReplyKind {
    ORV_REPLY_SUCCESS = 0,         /* value: the reply text (UTF-8), or NULL for no value */
    ORV_REPLY_ERROR = 1,           /* value: the error message; errorCode: a short code */
    ORV_REPLY_NOT_IMPLEMENTED = 2, /* the channel has no such method */
};

typedef void (*OrvReplyFunction)(void *replyContext, int kind, const char *value, const char *errorCode);

typedef struct OrvPageHost
{
    int abiVersion;
    /* The app's side of one page; valid while the page widget lives. */
    void *context;
    void (*invokeMethod)(void *context, const char *channel, const char *method, const char *argumentsJson,
                         OrvReplyFunction reply, void *replyContext);
    /* The page's first route was left: the app closes the page. */
    void (*popPage)(void *context);
} OrvPageHost;

typedef int (*OrvPageModuleAbiVersionFunction)(void);
/* Returns the page widget (QWidget*) for the route, or NULL. host stays valid while the widget lives. */
typedef void *(*OrvPageModuleCreatePageFunction)(const char *initialRoute, const OrvPageHost *host);

#ifdef __cplusplus
}
#endif

#endif
