<frame className={cond ? "mb-4" : ""} />;
