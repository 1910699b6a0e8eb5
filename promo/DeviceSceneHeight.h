#pragma once

// The design height carried to device pixels (the view's vertical scale times the design
// height): what a banner's height in pixels is a part of. 0 without a view.
int deviceSceneHeight();

// 1 - banner / device height: the vertical scale that leaves the banner's band free.
float bannerSceneScale(int bannerHeight, int deviceHeight);

// The scale for a banner of that height on this device, with the three log lines (banner
// height, device height, scale) that QA reads wherever a scene is fitted.
float loggedBannerSceneScale(const char* module, int bannerHeight);
