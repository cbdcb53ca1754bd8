if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
/ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
/ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
T if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
h if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
b if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
y if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
h if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
y if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
h if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
m if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
:    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
y if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
b if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
y if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
g if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
v if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
.if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
#if (!icon.isNull()) {
// What the notification area asks of it: a small size (an icon far wider than high may
// scale to nothing there, which is no fault), and every size it says it has.
[[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
y if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
/ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
_ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
f if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
.if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
h if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
#if (!icon.isNull()) {
// What the notification area asks of it: a small size (an icon far wider than high may
// scale to nothing there, which is no fault), and every size it says it has.
[[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
< if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
Q if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
G if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
A if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
> if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
#if (!icon.isNull()) {
// What the notification area asks of it: a small size (an icon far wider than high may
// scale to nothing there, which is no fault), and every size it says it has.
[[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
< if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
f if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
> if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
#if (!icon.isNull()) {
// What the notification area asks of it: a small size (an icon far wider than high may
// scale to nothing there, which is no fault), and every size it says it has.
[[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
< if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
> if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
#if (!icon.isNull()) {
// What the notification area asks of it: a small size (an icon far wider than high may
// scale to nothing there, which is no fault), and every size it says it has.
[[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
< if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
d if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
b if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
> if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
x if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
C if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
L if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
L if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
V if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
M if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
F if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
z if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
z if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
I if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
z if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } g if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        },
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } h if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } r if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } g if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } v if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }) if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
{
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    q if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    u if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    v if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
(    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
"    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
        }
}
Q if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
T if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
_ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
Q if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
P if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
A if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
_ if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
P if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
L if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
A if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
T if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
F if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
O if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
R if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
M if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
, if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
f if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
f if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
)    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
Q if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
G if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
A if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } g if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        },
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } *
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } g if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } v if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }) if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
0 if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
x if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
C if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
"    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
for (const QSize size : icon.availableSizes()) {
    if (icon.pixmap(size).isNull()) {
        std::abort();
    }
}
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
L if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
L if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
V if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
M if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
F if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
z if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
z if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
T if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
s if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
O if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
I if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
p if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
c    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
o    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
n    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
s    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
     if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
s    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
d    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
:    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
:    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
u    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
i    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
n    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
8    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
_    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
*    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
     if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
d    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
a    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
a    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
,    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
     if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
s    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
d    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
:    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
:    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
s    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
i    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
z    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
e    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
_    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
t    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
     if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
s    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
i    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
z    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
e    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
)    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
{
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    Q if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    B if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    y if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    A if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    r if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    r if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    y if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    b if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    y if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    (
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } e if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } n if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } e if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } p if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } e if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } _ if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }<if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } o if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } n if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } h if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } r if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } *
          if (!icon.isNull()) {
              // What the notification area asks of it: a small size (an icon far wider than high
              // may scale to nothing there, which is no fault), and every size it says it has.
              [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
              for (const QSize size : icon.availableSizes()) {
                  if (icon.pixmap(size).isNull()) {
                      std::abort();
                  }
              }
          }> if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }(
            if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } d if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } a if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } t if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } a if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }) if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        },
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } _ if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }<if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } q if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } z if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } e if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } y if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } p if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } e if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }> if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }(
            if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } s if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } i if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } z if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } e if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }) if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }) if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    };
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    Q if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    I if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    = if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    v if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    r if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    l if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
:    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
:    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
c if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
F if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
m if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
F if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
l if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
D if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } b if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } y if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }) if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
i if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
f if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } !if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }.if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } N if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } u if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } l if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    } l if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }(if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }) if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }) if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
{
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    / if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    / if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    W if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    h if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    h if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    f if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    r if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    e if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    k if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    f if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    .if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    s if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    t if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    Q if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    P if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    x if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    m if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    x if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    m if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    = if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    c if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    o if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    n if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    .if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    x if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    m if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    a if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    p if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    (
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } 2 if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } 2 if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        },
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } 2 if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } 2 if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }) if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    };
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    i if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    f if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    (
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } p if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } x if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } m if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } a if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } p if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }.if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } N if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } u if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } l if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } l if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }(if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }) if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } &
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } &
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } !if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } i if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } c if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } o if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        } n if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
            .if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } a if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } v if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } a if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } i if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } l if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } a if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } b if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } l if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } e if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } S if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } i if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } z if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } e if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } s if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }(if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }) if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }
            .if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } i if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } s if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } E if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } m if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } p if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } t if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            } y if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }(if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }) if (!icon.isNull()) {
                // What the notification area asks of it: a small size (an icon far wider than high
                // may scale to nothing there, which is no fault), and every size it says it has.
                [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
                for (const QSize size : icon.availableSizes()) {
                    if (icon.pixmap(size).isNull()) {
                        std::abort();
                    }
                }
            }) if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    {
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }

        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        s if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        t if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
        d if (!icon.isNull()) {
            // What the notification area asks of it: a small size (an icon far wider than high may
            // scale to nothing there, which is no fault), and every size it says it has.
            [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
            for (const QSize size : icon.availableSizes()) {
                if (icon.pixmap(size).isNull()) {
                    std::abort();
                }
            }
        }
:    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
:    if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
a if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
b if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
o if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
(if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}) if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }

    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
    if (!icon.isNull()) {
        // What the notification area asks of it: a small size (an icon far wider than high may
        // scale to nothing there, which is no fault), and every size it says it has.
        [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
        for (const QSize size : icon.availableSizes()) {
            if (icon.pixmap(size).isNull()) {
                std::abort();
            }
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
e if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
t if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
u if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
r if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
n if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
0 if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
};
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
}
if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}

if (!icon.isNull()) {
    // What the notification area asks of it: a small size (an icon far wider than high may
    // scale to nothing there, which is no fault), and every size it says it has.
    [[maybe_unused]] const QPixmap small = icon.pixmap(22, 22);
    for (const QSize size : icon.availableSizes()) {
        if (icon.pixmap(size).isNull()) {
            std::abort();
        }
    }
}
