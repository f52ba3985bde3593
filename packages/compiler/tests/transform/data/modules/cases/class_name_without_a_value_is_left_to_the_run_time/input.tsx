<frame className />;
<frame className={} />;
