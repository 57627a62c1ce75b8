// Gives the page the message handlers it expects (window.webkit.messageHandlers.<name>.postMessage(body)) and
// forwards each message to the app over QWebChannel. Messages posted before the channel is up are queued.
(function () {
    'use strict';
    if (window.__orvBridgeInstalled)
        return;
    window.__orvBridgeInstalled = true;
    var names = __ORV_BRIDGE_NAMES__;
    var queue = [];
    var bridge = null;
    function send(name, body) {
        var value = body === undefined ? null : body;
        if (bridge)
            bridge.postMessage(name, value);
        else
            queue.push([name, value]);
    }
    var handlers = {};
    names.forEach(function (name) {
        handlers[name] = Object.freeze({ postMessage: function (body) { send(name, body); } });
    });
    window.webkit = window.webkit || {};
    window.webkit.messageHandlers = Object.freeze(handlers);
    function connect() {
        if (typeof qt === 'undefined' || !qt.webChannelTransport) {
            setTimeout(connect, 5);
            return;
        }
        new QWebChannel(qt.webChannelTransport, function (channel) {
            bridge = channel.objects.orvBridge;
            queue.splice(0).forEach(function (m) { bridge.postMessage(m[0], m[1]); });
        });
    }
    connect();
})();
