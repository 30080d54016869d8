package com.tovasdk.client;

/** Stands in for the app's Java part and remembers what the library asks of it. */
public class Bruma {
    static String heard = "";

    static native void rr(int freeCoins);
    static native void sns(int result);
    static native void lb(int result);
    static native void sr(String result);
    static native void url(String result);

    static void load() {
        System.loadLibrary("quorvatide");
    }

    static void reportResults() {
        rr(50);
        sns(1);
        lb(2);
        sr("ok");
        url(null);
    }

    static void showFullAd(String placement) {
        heard += "showFullAd(" + placement + ") ";
    }

    static void onQuit() {
        heard += "onQuit() ";
    }
}
