package jnitest;

import java.util.ArrayList;
import java.util.List;

// Shaped like the game's bridge: one native method that takes a text, and the static method
// that native code calls with its replies. Every reply is kept with the thread it came on.
public final class Bridge {
  static {
    System.loadLibrary("jni_roundtrip");
  }

  public record Message(String text, Thread thread) {}

  private static final List<Message> received = new ArrayList<>();

  private Bridge() {}

  public static native void sendToNative(String message);

  public static void RecieveCppMessage(String message) {
    synchronized (received) {
      received.add(new Message(message, Thread.currentThread()));
    }
  }

  static List<Message> takeMessages() {
    synchronized (received) {
      List<Message> taken = new ArrayList<>(received);
      received.clear();
      return taken;
    }
  }
}
