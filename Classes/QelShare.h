#pragma once
// Sharing hooks kept for the screens' vocabulary; sharing itself goes through the platform, so
// these do nothing.
namespace engine {
class Node;
}

class QelShare {
public:
    static void QelFacebook() {}
    static void QelTwitter() {}
    static void QelInstagram() {}
    static void QelEmail() {}
    static void QelSaveImageInAlbum() {}
    static void QelTakePhoto(engine::Node*) {}
    static void QelShareKitDelegate() {}
    static void QelLogout() {}
};
