package com.vexmorrow.TumbleberryGala;

import java.util.ArrayList;
import java.util.List;

// The platform side's helper as the game's library expects it: the static method the library
// sends every message to, and the native method that carries the answers back.
public final class AndroidNDKHelper {
  static {
    System.loadLibrary("game_bridge_test");
  }

  private static final List<String> received = new ArrayList<>();

  private AndroidNDKHelper() {}

  public static native void CPPNativeCallHandler(String envelope);

  public static void RecieveCppMessage(String message) {
    received.add(message);
  }

  public static List<String> takeMessages() {
    List<String> taken = new ArrayList<>(received);
    received.clear();
    return taken;
  }
}
