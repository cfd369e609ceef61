<!-- ledsegments.js -->
