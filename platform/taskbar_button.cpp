#include "platform/taskbar_button.h"

#include <xcb/xcb.h>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window manager reads the state when it takes a window on, from the
// window's property, and takes changes later as messages to the root window.
// A window not mapped yet gets both: its map request may have reached the
// window manager already, which then ignores the property.
void setSkipTaskbar(xcb_connection_t* c, xcb_window_t window, bool skip) {
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr),
        &std::free);
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr),
                                       &std::free);
    if (!attributes || !tree || state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE) {
        return;
    }
    if (attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        Reply<xcb_get_property_reply_t> property(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, state, XCB_ATOM_ATOM, 0, 1024),
                                   nullptr),
            &std::free);
        std::vector<xcb_atom_t> atoms;
        if (property && property->format == 32) {
            const auto* held =
                static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
            for (int i = 0; i < xcb_get_property_value_length(property.get()) /
                                    static_cast<int>(sizeof(xcb_atom_t));
                 ++i) {
                if (held[i] != skipTaskbar) {
                    atoms.push_back(held[i]);
                }
            }
        }
        if (skip) {
            atoms.push_back(skipTaskbar);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(atoms.size()), atoms.data());
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = state;
    event.data.data32[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD or _REMOVE
    event.data.data32[1] = skipTaskbar;
    event.data.data32[3] = 1;  // from an application
    xcb_send_event(c, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void apply(QWidget* window, bool shown) {
    // The offscreen platform answers as X11 too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // A window not made yet gets its state when it is first shown.
    if (connection && window->testAttribute(Qt::WA_WState_Created)) {
        setSkipTaskbar(connection, static_cast<xcb_window_t>(window->winId()), !shown);
    }
}

// The window manager forgets the state of a window that is hidden: it is
// set again each time the window is shown, before it is mapped.
class TaskbarButton : public QObject {
public:
    static constexpr const char* kName = "taskbarButton";

    explicit TaskbarButton(QWidget* window) : QObject(window) {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

    void setShown(bool shown) {
        shown_ = shown;
        apply(static_cast<QWidget*>(parent()), shown_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            apply(static_cast<QWidget*>(watched), shown_);
        }
        return false;
    }

private:
    bool shown_ = true;
};

}  // namespace

void showTaskbarButton(QWidget* window, bool shown) {
    QObject* kept = window->findChild<QObject*>(QLatin1String(TaskbarButton::kName),
                                                Qt::FindDirectChildrenOnly);
    auto* button = kept ? static_cast<TaskbarButton*>(kept) : new TaskbarButton(window);
    button->setShown(shown);
}
