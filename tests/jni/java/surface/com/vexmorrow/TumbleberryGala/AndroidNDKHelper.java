package com.vexmorrow.TumbleberryGala;

import java.util.ArrayList;
import java.util.List;

// The platform side as the Android application has it, with an ad network that answers: a
// banner request reports the banner's height, an interstitial request reports it loaded, and
// a shown interstitial reports its close when the player closes it. Answers go back through
// CPPNativeCallHandler at the platform's next turn on the game loop's thread, never from
// inside the library's call.
public final class AndroidNDKHelper {
  private static final List<String> received = new ArrayList<>();
  private static final List<String> answers = new ArrayList<>();
  private static int bannerHeight;
  private static boolean interstitialShown;

  private AndroidNDKHelper() {}

  public static native void CPPNativeCallHandler(String envelope);

  public static void RecieveCppMessage(String message) {
    received.add(message);
    switch (nameOf(message)) {
      case "loadAdMobBanner" ->
          answer("returnFromBanner", "{\"bundleid\":\"" + bannerHeight + "\"}");
      case "requestAdMobInterstitial" -> answer("returnFromAD", null);
      case "loadAdMobInterstitial" -> interstitialShown = true;
      default -> {}
    }
  }

  // The height in pixels the banner reports once it has loaded.
  public static void setBannerHeight(int pixels) {
    bannerHeight = pixels;
  }

  // The player closes the interstitial on screen; false when none is shown.
  public static boolean closeInterstitial() {
    if (!interstitialShown) return false;
    interstitialShown = false;
    answer("onCloseReturn", null);
    return true;
  }

  // The platform's turn on the game loop's thread: the answers queued so far go in.
  public static void deliverAnswers() {
    List<String> due = new ArrayList<>(answers);
    answers.clear();
    for (String envelope : due) CPPNativeCallHandler(envelope);
  }

  public static List<String> takeMessages() {
    List<String> taken = new ArrayList<>(received);
    received.clear();
    return taken;
  }

  private static void answer(String name, String params) {
    String envelope = "{\"calling_method_name\":\"" + name + "\"";
    if (params != null) envelope += ",\"calling_method_params\":" + params;
    answers.add(envelope + "}");
  }

  private static String nameOf(String message) {
    String field = "\"calling_method_name\":\"";
    int start = message.indexOf(field);
    if (start < 0) return "";
    start += field.length();
    int end = message.indexOf('"', start);
    return end < 0 ? "" : message.substring(start, end);
  }
}
